/*
 * Checks the text, button, layout, toast, dialog and tab widgets by driving them as a user would
 * and reading back sizes, colours, sprites and positions. Make and Build turn short XML into live
 * objects; Tap, Press, Release and Back stand for the user. Frame and Wait move time on, so
 * anything animated is read only after enough of it has passed. The button tests extend the common
 * fixture with a button and a fake video source whose reward callbacks they fire by hand. Expected
 * numbers follow from the sizes written in the XML of the same test, so change the two together.
 */
#include "core/GEvents.h"
#include "engine/audio/Audio.h"
#include "engine/controls/ScrollView.h"
#include "engine/host/Application.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TexelFile.h"
#include "engine/scene/GridLayout.h"
#include "services/Seam.h"
#include "support/UiTest.h"
#include "ui/dialog/PanelPopCommon.h"
#include "ui/extensions/AnimationExtension.h"
#include "ui/extensions/PrimeBezierUtil.h"
#include "ui/extensions/UIExtension.h"
#include "ui/toasts/ImgLoading.h"
#include "ui/toasts/ImgToast.h"
#include "ui/toasts/ToastManager.h"
#include "ui/widgets/LayoutSegment.h"
#include "ui/widgets/TextHyperlink.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

using TextBaseTest = UiTest;

TEST_F(TextBaseTest, KeysFormatsAndArgumentsFollowTheLanguageAndLiteralsDoNot) {
    auto& text = Make<TextBase>(R"(<TextBase name="T" key="common_sound" active="false"/>)");
    // German comes first and English last, which leaves the label in English for the reads after
    // the final call. The label is inactive throughout and must follow the language all the same.
    const auto inBoth = [&text] {
        SwitchTo(GLanguage::German);
        const std::string german = text.GetText();
        SwitchTo(GLanguage::English);
        return text.GetText() + '|' + german;
    };
    EXPECT_EQ(inBoth(), "Sound|Ton");
    // Numbers and keys can be mixed as arguments. The key is looked up in the language of the
    // moment while 3 and 10 stay as they are.
    text.LocalizationText("{0}/{1} {2}", 3, 10, GLanguageKey::common_music);
    EXPECT_EQ(inBoth(), "3/10 Music|3/10 Musik");
    // The literal {1} replaces {0} and must not be taken for a placeholder in its turn, so the
    // result is <{1}> in both languages.
    text.LocalizationText(TextData{.TextFormat = "<{0}>", .Text = "{1}"});
    EXPECT_EQ(inBoth(), "<{1}>|<{1}>");
    // An empty optional is no change, not an empty text.
    text.LocalizationText(std::optional<TextData>());
    EXPECT_EQ(text.GetText(), "<{1}>");

    // Two placeholders and one argument: the raw format is shown, with not even {0} filled in, and
    // exactly one fault is logged.
    text.LocalizationText("{0} of {1}", 3);
    EXPECT_EQ(text.GetText(), "{0} of {1}");
    EXPECT_THAT(Logger::TakeFaults(), SizeIs(1));
}

TEST_F(TextBaseTest, TheLaterAttributeWinsAndACloneKeepsTheOutcome) {
    Resources::AddLayout(
        "label",
        R"(<TextBase name="T" key="common_ok" colorType="White_HalfAlpha" fontType="btn_large" weight="Bold" outline="#000 3"/>)");
    // The tag's own attributes beat the layout's even where they go by another name: color
    // overrides colorType and fontSize overrides fontType. The key and the weight still come from
    // the layout.
    const auto& source = Make<TextBase>(R"(<Use layout="label" color="#ff0000" fontSize="60" outline="none"/>)");
    // The checks read the clone, so an override that reached the source but was not copied shows
    // up as a failure.
    auto& copy = *source.Object().Clone().GetComponent<TextBase>();
    EXPECT_EQ(copy.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy.Style(), source.Style());
    EXPECT_EQ(copy.FontSize(), 60);
    EXPECT_THAT(copy.GetMesh().vertices, SizeIs(2 * Mesh::kQuadVertices));

    copy.RefreshColor(ColorType::White_HalfAlpha);
    // None leaves the colour alone: the white at half alpha set one line earlier is still expected
    // below.
    copy.RefreshColor(ColorType::None);
    copy.RefreshFontType(FontType::text_small);
    EXPECT_EQ(copy.GetColor(), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(copy.Style().font, "SairaCondensed_Bold");
}

TEST_F(TextBaseTest, ItStepsDownOnceAndThenEndsInVisibleDots) {
    auto& text = Make<TextBase>(R"(<TextBase name="T" fontType="btn_large" size="400 90"/>)");
    // The short word fits the 400 wide box at 80. The longer line does not and drops to 56, which
    // is 0.7 of 80, and is whole at that size.
    for (const auto& [words, size] : {std::pair("Play", 80), {"Play the next level", 56}}) {
        text.SetText(words);
        EXPECT_EQ(text.Layout().fontSize, size);
        EXPECT_FALSE(text.IsCut());
    }

    std::string accented;
    // Each visible letter is two code points, an e and a combining accent. A cut that counted code
    // points could part them and leave a bare e before the dots.
    for (int i = 0; i < 40; ++i) accented += "e\u0301";
    text.SetText(accented);
    EXPECT_TRUE(text.IsCut());
    EXPECT_THAT(text.ShownText(), EndsWith("e\u0301..."));
    // The label has dropped words, but the text it shows instead, dots included, has to fit its
    // box.
    EXPECT_FALSE(text.Layout().IsCut());

    // A box of no size is not a reason to cut: the full text is kept. The wide box after it shows
    // that a cut is undone once there is room.
    text.Object().SetSize({0, 0});
    EXPECT_EQ(text.ShownText(), accented);
    text.Object().SetSize({4000, 90});
    EXPECT_FALSE(text.IsCut());
}

TEST_F(TextBaseTest, LabelsOfOneGroupTakeTheSizeThatTheLongestNeeds) {
    // Short and Long are listed in the group and Apart is not. Boxes, fonts and words start out
    // equal, so a difference in size can come only from a changed text or from the group.
    SceneObject& row = Build(R"(<Object size="900 100">
      <TextSizeGroup Members="Short Long"/>
      <TextBase name="Short" fontType="btn_large" size="400 90" text="Play"/>
      <TextBase name="Long" fontType="btn_large" size="400 90" text="Play"/>
      <TextBase name="Apart" fontType="btn_large" size="400 90" text="Play"/>
    </Object>)");
    // Reads the sizes in the order Short, Long, Apart. No frame runs between a change and the next
    // read, so a new text in one label has to reach the others at once.
    const auto sizes = [&row] {
        std::vector<int> sizes;
        for (const char* name : {"Short", "Long", "Apart"}) {
            sizes.push_back(row.Search(name)->GetComponent<TextBase>()->Layout().fontSize);
        }
        return sizes;
    };
    auto& longest = *row.Search("Long")->GetComponent<TextBase>();
    EXPECT_THAT(sizes(), ElementsAre(80, 80, 80));
    longest.SetText("Play the next level");
    EXPECT_THAT(sizes(), ElementsAre(56, 56, 80));
    // A label that is hidden, or that the group does not list, has no say.
    longest.Object().SetActive(false);
    EXPECT_EQ(sizes()[0], 80);
    longest.Object().SetActive(true);
    // Apart shrinks to 56 because of its own words. Short is at 56 only because Long is active
    // again and still holds the long line.
    row.Search("Apart")->GetComponent<TextBase>()->SetText("Play the next level");
    EXPECT_THAT(sizes(), ElementsAre(56, 56, 56));
    // With Long short again the two members return to 80, while Apart keeps the size its own words
    // need.
    longest.SetText("Play");
    EXPECT_THAT(sizes(), ElementsAre(80, 80, 56));
}

TEST_F(TextBaseTest, ABoxGrowsWithItsCardToShowItsWordsAsFarAsThereIsRoom) {
    SceneObject& room = Build(R"(<Object size="800 1000">
      <Object name="Card" size="600 600">
        <Object name="Box" anchor="top" pivot="0.5 1" pos="0 -100" size="400 200">
          <GrowToContent Content="Words" Card=".."/>
          <Object name="Window" anchor="stretch" inset="0 10 0 10">
            <Object name="Words" anchor="stretch-top" pivot="0.5 1" size="0 100"/>
          </Object>
        </Object>
      </Object>
    </Object>)");
    SceneObject& words = *room.Search("Words");
    // Gives the heights of box and card after one frame. The window is inset by 10 at top and
    // bottom, so the box needs the words' height plus 20, and the card grows by as much as the box
    // does. For words of 1000 the card would have to be 1420; the room of 1000 less twice 40
    // allows 920, so the box gets 200 + 320 = 520.
    const auto heights = [&](float wordsHeight) {
        words.SetHeight(wordsHeight);
        Frame();
        return std::pair(room.Search("Box")->Size().y, room.Search("Card")->Size().y);
    };
    // The words need only 120, but the 200 from the XML is the least the box will take.
    EXPECT_EQ(heights(100), std::pair(200.0f, 600.0f));
    // 380 + 20 makes 400, which is 200 more than the box started with, and the card goes from 600
    // to 800.
    EXPECT_EQ(heights(380), std::pair(400.0f, 800.0f));
    // 40 above and below the card stay free; the rest of the words scroll.
    EXPECT_EQ(heights(1000), std::pair(520.0f, 920.0f));
    // The growth is reckoned from the sizes in the XML and not from those of the last frame, so
    // shorter words bring both back.
    EXPECT_EQ(heights(50), std::pair(200.0f, 600.0f));
}

TEST_F(TextBaseTest, OnlyATapOnTheLinkOpensIt) {
    std::vector<std::string> opened;
    Application::Instance().OpeningUrl.Add(Owner::Run(), [&](const std::string& url) { opened.push_back(url); });
    auto& text = Make<TextHyperlink>(R"(<TextHyperlink name="T" size="900 100"/>)");
    text.LocalizationText("see <a href=\"https://example.org/a\">the rules</a> now");
    Tap(text);
    // The same label is tapped twice. The link first covers the words in the middle and then only
    // the first word, so the second tap has to miss it although the label still contains a link.
    text.LocalizationText("<a href=\"https://example.org/b\">see</a> the rules now");
    Tap(text);
    EXPECT_THAT(opened, ElementsAre("https://example.org/a"));
}

// Stands in for the video service. It keeps the reward callbacks instead of calling them, so a
// test decides when a reward arrives, how often, and whether the button still exists by then.
struct FakeVideos : RewardedVideoSource {
    bool RewardedVideoLoaded(RewardedVideoType) override { return ready; }
    void ShowRewardVideo(RewardedVideoType, std::function<void(bool)> onReward) override {
        showing.push_back(onReward);
    }

    bool ready = true;
    std::vector<std::function<void(bool)>> showing;
};

// Gives each test a fresh primary button of 500 by 184 and the fake video source. The helpers read
// what a player would see, the scale of the animated part and the name of the background sprite,
// and not the button's inner state.
class ButtonTest : public UiTest {
protected:
    float Scale() const { return button.RTBtnAnimation->Scale().x; }
    std::string Background() const { return button.ImgBtnBg->GetSprite()->name; }
    /// Whether the scale changes at all within that time.
    bool Moves(double seconds) {
        // Steps at 60 frames a second and stops at the first change, so 0.2 seconds means at most
        // 12 frames. The exact comparison is meant: a button at rest keeps the very same value,
        // and the slightest drift counts as movement.
        const float before = Scale();
        for (int frame = 0; frame < seconds * 60 && Scale() == before; ++frame) Frame();
        return Scale() != before;
    }

    BtnCommon& button = Make<BtnCommon>(R"(<Use layout="btnprimary" size="500 184"/>)");
    // Members are initialised in the order they are declared, so the button exists before the fake
    // is plugged in. Listeners are added later, in the test bodies, and meet the fake.
    FakeVideos& videos = Seam<RewardedVideoSource>::Plug<FakeVideos>();
};

TEST_F(ButtonTest, APressDipsSwapsTheSpriteAndClicksOnce) {
    std::vector<std::string> sounds;
    Audio::Instance().Played.Add(Owner::Run(), [&](const std::string& name) { sounds.push_back(name); });
    Press(button);
    Wait(0.25);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    EXPECT_EQ(Background(), "btn_primary_down");
    Release(button);
    Wait(0.25);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Background(), "btn_primary");
    // One press and release gives one sound, not one for each half.
    EXPECT_THAT(sounds, ElementsAre("Eff_btn_click"));

    Press(button);
    Wait(0.1);
    // Hiding the button 0.1 seconds into the dip must put scale and content back at once. No frame
    // runs before the checks, so the reset cannot be left to the animation.
    button.Object().SetActive(false);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(button.LayoutContent->AnchoredPosition(), Vec2(0));
}

TEST_F(ButtonTest, AGreyButtonKeepsItsSizeAndStillCountsTaps) {
    int taps = 0;
    button.OnClick.Add(Owner::Run(), [&] { ++taps; });
    button.SetInteractableType(false);
    EXPECT_EQ(Background(), "btn_primary_grey");
    EXPECT_EQ(button.Object().Size().x, 500);
    // Pressed and released by hand, so that the lack of a dip can be checked in between. This
    // counts as the first of the two taps.
    Press(button);
    EXPECT_FALSE(Moves(0.3));
    Release(button);

    // The tap during the countdown is dropped and the one after 1.5 seconds counts. With the press
    // above that makes two.
    UIExtension::DisableCountDown(button, 1.5);
    Tap(button);
    Wait(1.5);
    Tap(button);
    EXPECT_EQ(taps, 2);

    // The button is still grey here. The new type brings its own size and icon but must not bring
    // back the coloured background.
    button.RefreshBtnType(BtnType::BtnIconPrimaryLarge);
    EXPECT_EQ(Background(), "btn_grey");
    EXPECT_EQ(button.Object().Size(), Vec2(692, 208));
    EXPECT_TRUE(button.ImgTitleIcon->Object().ActiveSelf());

    // This config names a type with an icon but supplies no sprite for it. The icon has to stay
    // hidden even after the button is made interactable again.
    button.RefreshBtnConfig({.BtnType = BtnType::BtnIconPrimaryLarge});
    button.SetInteractableType(true);
    EXPECT_FALSE(button.ImgTitleIcon->Object().ActiveSelf()) << "an icon without a sprite is a solid block";
}

/// Relative luminance, of which contrast ratios are reckoned.
double Luminance(double r, double g, double b) {
    // Takes sRGB channels from 0 to 1 and makes them linear before weighting them. The weights add
    // up to 1, so white gives 1 and black 0.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

/// The lightest of the face that a label of one or two lines stands on, between the ornaments at the ends.
double LightestFace(const Sprite& sprite) {
    // The rows from 28 to 132 are in sprite units and are scaled to texels by the ratio of widths.
    // A picture half as wide as its sprite is read from row 14 to row 65. Across, the middle three
    // fifths are read.
    const Texels face = TexelFile(sprite.file).ReadPicture();
    const float perUnit = static_cast<float>(face.width) / sprite.size.x;
    double lightest = 0;
    for (int y = static_cast<int>(28 * perUnit); y < static_cast<int>(132 * perUnit); ++y) {
        for (int x = face.width / 5; x < face.width * 4 / 5; ++x) {
            const auto& [r, g, b, a] = face.At(x, y);
            // Texels that are not fully opaque would mix with whatever lies behind, so their own
            // colour says nothing about the face.
            if (a < 255) continue;
            lightest = std::max(lightest, Luminance(r / 255.0, g / 255.0, b / 255.0));
        }
    }
    return lightest;
}

TEST_F(ButtonTest, AGreyButtonsLabelStandsOutFromItsFaceByFourAndAHalfToOne) {
    // The label's gradient runs from white down to this pale gold.
    const Color label = UIConfig::ColorOf(ColorType::TextGradientBottom).value();
    const double text = Luminance(label.r, label.g, label.b);
    // Grey is set before the type changes and has to survive them, since the sprite is read after
    // each change.
    button.SetInteractableType(false);
    for (const BtnType type : {BtnType::BtnPrimary, BtnType::BtnPrimaryLarge}) {
        button.RefreshBtnType(type);
        const Sprite& face = *button.ImgBtnBg->GetSprite();
        // This is the worst pairing, the darkest end of the label on the lightest spot of the
        // face. A label of luminance 0.85 allows a face of at most 0.15, as 0.90 / 0.20 = 4.5.
        EXPECT_GE((text + 0.05) / (LightestFace(face) + 0.05), 4.5) << face.name;
    }
}

TEST_F(ButtonTest, ItPulsesWhileAVideoIsReadyAndNotWhileHeld) {
    button.AddRewardedVideoListener(RewardedVideoType::Hint, {});
    EXPECT_TRUE(Moves(0.2));
    Press(button);
    // The dip takes time too. Without this wait, Moves would see the dip and take it for a pulse.
    Wait(0.25);
    EXPECT_FALSE(Moves(1));
    Release(button);
    Wait(0.25);
    EXPECT_TRUE(Moves(0.2));

    videos.ready = false;
    // Setting the flag tells the button nothing, so the event follows it to make the button look
    // again. It then rests at 0.9, not at 1.
    Bus::Send<GEvent_Ad_Rewarded_Video_Loaded>();
    EXPECT_FALSE(Moves(3));
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
}

TEST_F(ButtonTest, ARewardReachesOnlyTheCurrentListenerOfALivingButton) {
    std::vector<int> heard;
    // The first listener would record -1, so its absence from the result proves that the second
    // replaced it. The second records 1 for an earned reward and 0 for a missed one.
    button.AddRewardedVideoListener(RewardedVideoType::Hint, [&](bool) { heard.push_back(-1); }, false);
    button.AddRewardedVideoListener(RewardedVideoType::Hint, [&](bool earned) { heard.push_back(earned); }, false);
    Tap(button);
    // An assertion that ends the test here, because the next line indexes the first callback.
    ASSERT_THAT(videos.showing, SizeIs(1));
    videos.showing[0](true);

    button.RemoveRewardedVideoListener();
    Tap(button);
    EXPECT_THAT(videos.showing, SizeIs(1));
    button.Object().Destroy();
    Frame();
    // The old callback fires once more after the button is gone. It must neither touch the button
    // nor reach the listener, which would have added a 0.
    videos.showing[0](false);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(ButtonTest, BreathingForAVideoNeedsTheNetworkAndNeverDoubles) {
    Device::Current().networkReachable = false;
    // By default the breathing depends on the network, so nothing moves for 3 seconds. The later
    // calls pass false and breathe although the network is still off.
    AnimationExtension::BreathAnimation(*button.RTBtnAnimation);
    EXPECT_FALSE(Moves(3));

    AnimationExtension::BreathAnimation(*button.RTBtnAnimation, false);
    Wait(1.8);
    // The second call comes while the first animation runs. The scale is read 3.8 seconds after
    // the first call and 2 after the second, and has to be that of one animation.
    AnimationExtension::BreathAnimation(*button.RTBtnAnimation, false);
    Wait(2);
    EXPECT_NEAR(Scale(), 1.1, 0.005);
}

using ExtensionTest = UiTest;

TEST_F(ExtensionTest, ANewPivotLeavesTheRectangleInPlace) {
    // One object has a fixed size and the other takes its size from its parent. Moving the pivot
    // of a 200 by 100 box from its centre to {0, 1} needs a shift of (-100, 50) to keep the box
    // still.
    for (const char* xml : {R"(<Object size="200 100"/>)", R"(<Object anchor="stretch" inset="30 10 40 20"/>)"}) {
        SceneObject& object = Build(xml);
        const Rect before = object.WorldBounds();
        UIExtension::UpdatePivot(object, {0, 1});
        EXPECT_EQ(object.WorldBounds(), before) << xml;
    }
}

TEST_F(ExtensionTest, AGridIsCentredAndScrollsToTheRowOfAnItem) {
    auto& view = Make<ScrollView>(R"(<ScrollView size="350 200" scale="2">
        <GridLayout name="Content" size="350 500" cellSize="100 100" spacing="10 0" childAlignment="top-left"/>
      </ScrollView>)");
    auto& grid = *view.Content->GetComponent<GridLayout>();
    for (int cell = 0; cell < 15; ++cell) SceneObject::Create("Cell", view.Content);
    // Three cells and two gaps take 320 of the 350, which leaves 15 on either side. A fourth
    // column would need 430.
    UIExtension::CenterGrid(grid);
    EXPECT_EQ(grid.padding.left, 15);
    EXPECT_EQ(UIExtension::ColumnsPerRow(grid), 3);
    // Fifteen cells make five rows of 100, seen through a window of 200, so the offset ends at
    // 300. Item 7 is in row 2 and gives 200; item 14 is in row 4 and is held at 300 instead of
    // 400; item 3 scrolls back up to 100. The view's scale of 2 must not enter into the offset.
    for (const auto& [item, offset] : {std::pair(7, 200), {14, 300}, {3, 100}}) {
        UIExtension::ScrollToItem(view, item);
        EXPECT_NEAR(view.Offset().y, offset, 0.01) << item;
    }
}

TEST_F(ExtensionTest, AFlightBendsByHalfItsOffsetAndLands) {
    SceneObject& coin = Build("<Object/>");
    const Tween flight = PrimeBezierUtil::BezierAni(coin, {-100, 0}, {300, 0}, {0, 200}, 2);
    float highest = 0;
    for (; flight.IsActive(); Frame()) highest = std::max(highest, coin.WorldPosition().y);
    // The offset moves the control point, and a quadratic curve rises only half as far as that:
    // 200 gives 100. The tolerance is there because the height is sampled once a frame and may
    // miss the very top.
    EXPECT_NEAR(highest, 100, 0.5);
    EXPECT_EQ(coin.WorldPosition(), Vec2(300, 0));
}

using ToastTest = UiTest;

TEST_F(ToastTest, ANewToastReplacesTheOldAndFadesAfresh) {
    ToastManager& toasts = ToastManager::Instance();
    // Hiding a loading sign that this test has not yet shown must do no harm.
    toasts.HideLoading();
    toasts.ShowToast(GLanguageKey::toast_no_ad);
    Wait(0.5);
    toasts.ShowToast(TextData::Of("second"));
    // By now 2.4 seconds have passed since the first toast and 1.9 since the second. The toast is
    // gone at 2.05, so had the first one's time still been running, it would have vanished
    // already.
    Wait(1.9);
    EXPECT_EQ(toasts.Toast()->TextContent->GetText(), "second");
    EXPECT_TRUE(toasts.Toast()->Object().ActiveSelf());
    Wait(0.15);
    EXPECT_FALSE(toasts.Toast()->Object().ActiveSelf());

    toasts.ShowLoading(GLanguageKey::feedback_uploading);
    Wait(1);
    EXPECT_NEAR(toasts.Loading()->ImgIcon->Object().Rotation(), -24, 1);
    toasts.HideLoading();
    // The icon has to return to 0 and stay there; a spin that went on unseen would show up after
    // this second.
    Wait(1);
    EXPECT_EQ(toasts.Loading()->ImgIcon->Object().Rotation(), 0);
}

using DialogTest = UiTest;

TEST_F(DialogTest, ItsHeightAndPlacesFollowFromItsParts) {
    // Title, Picture, Content, buttons 1 and 2, Action. The places are those of the parts that show, from the picture
    // on.
    const struct {
        std::string_view parts;
        float height;
        std::vector<float> places;
    } cases[] = {
        {"", 0, {}},
        {"C1", 744, {-146, 116}},
        {"C1A", 744, {-146, 170, 72}},
        {"P1", 744, {-227, 116}},
        {"TC1A", 882, {-290, 216, 105}},
        {"TPC1", 1242, {-275, -594, 116}},
        {"TPC12A", 1428, {-275, -594, 350, 106, 105}},
    };
    // Nothing here closes a dialog before the next is pushed, so the parts are looked up from the
    // dialog's own object and not from the whole scene.
    for (const auto& each : cases) {
        // Gives the value if the case lists the letter and an empty optional if not. For "C1" the
        // title is empty and the top button is set.
        const auto part = [&each](char letter, auto value) {
            return each.parts.find(letter) == std::string_view::npos ? std::nullopt : std::optional(value);
        };
        const TextData words = TextData::Of("words");
        const auto dialog = UIController::TopController().PushPanel<PanelPopCommon>({
            .TitleTextData = part('T', words),
            .ContentTextData = part('C', words),
            .ContentSprite = part('P', Resources::LoadSprite("img_arrows")).value_or(nullptr),
            .TextActionTextData = part('A', words),
            .BtnTopConfig = part('1', BtnConfig()),
            .BtnBottomConfig = part('2', BtnConfig()),
        });
        std::vector<float> places;
        for (const char* name : {"ImgContent", "TextContent", "BtnTop", "BtnBottom", "TextAction"}) {
            const SceneObject& object = *dialog->Object().Search(name);
            // Hidden parts are left out, so the list lines up with the places of the case: "C1"
            // has two entries, for the text and the top button.
            if (object.ActiveSelf()) places.push_back(object.AnchoredPosition().y);
        }
        EXPECT_EQ(places, each.places) << each.parts;
        EXPECT_EQ(dialog->PanelPopBase->Object().Size(), Vec2(928, each.height)) << each.parts;
    }
}

TEST_F(DialogTest, OnlyItsCloseButtonClosesIt) {
    int taps = 0;
    const auto dialog = UIController::TopController().PushPanel<PanelPopCommon>(
        {.BtnTopConfig = BtnConfig(), .BtnTopCallback = [&](PanelPopCommon&) { ++taps; }, .HaveClose = true});
    Wait(1);
    Tap(*dialog->BtnTop);
    // Neither the button's own callback nor the back key may close the dialog.
    Back();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(dialog->IsClosing());
    Tap(*dialog->PanelPopBase->BtnClose);
    Wait(0.5);
    // The handle itself turns false once its dialog is gone.
    EXPECT_FALSE(dialog);
}

using TabBarTest = UiTest;

TEST_F(TabBarTest, ShowsTextsAndPicturesAndReportsOnlyAChangeOfTab) {
    auto& bar = Make<LayoutSegment>(R"(<LayoutSegment name="Bar" size="900 120"><RowLayout/></LayoutSegment>)");
    std::vector<int> selected;
    bar.SelectCallback = [&](int index) { selected.push_back(index); };
    bar.Init({TextData::Of("Easy"), TextData::Of("Hard"), Resources::LoadSprite("atlas_common/ic_level")});
    bar.SetSelectingIndex(0);
    Frame();
    const std::vector<CellSegment*> tabs = bar.Object().GetComponentsInChildren<CellSegment>();
    // Tab 0 is selected by code and then tapped, and tab 2 is tapped twice, yet each is reported
    // once.
    for (int tab : {0, 2, 2}) Tap(*tabs.at(tab));

    EXPECT_THAT(selected, testing::ElementsAre(0, 2));
    // Tab 2 is selected at the end, so tabs 0 and 1 share the colour of the unselected.
    EXPECT_EQ(tabs[0]->ImgBase->GetColor(), tabs[1]->ImgBase->GetColor());
    EXPECT_NE(tabs[0]->ImgBase->GetColor(), tabs[2]->ImgBase->GetColor());
    EXPECT_FALSE(tabs[0]->ImgTitle->Object().ActiveSelf());
    EXPECT_FALSE(tabs[2]->TextTitle->Object().ActiveSelf());
}

}  // namespace
}  // namespace lantern
