// The rating after a win and the feedback form, against a real server.

#include <gmock/gmock.h>

#include "core/GEvents.h"
#include "core/util/FileUtil.h"
#include "desktop/services/DesktopUtility.h"
#include "engine/host/Bus.h"
#include "engine/input/Input.h"
#include "engine/resources/Picture.h"
#include "engine/scene/Scene.h"
#include "screens/feedback/PanelPopFeedback.h"
#include "screens/hud/PanelGame.h"
#include "screens/rating/PanelPopRate.h"
#include "services/Seam.h"
#include "services/native/DrovManager.h"
#include "support/BoardScenario.h"
#include "support/HostileFiles.h"
#include "support/LoopbackServer.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Runs the rating and the feedback form against a loopback server that gives prepared answers and
// keeps the requests it gets. A test opens the rating by winning level nine or by pushing it, or
// reaches the form through the settings, then acts by touch and typing. What counts is read from
// the server's requests, the log of opened addresses and the toasts. Points on the stars are
// measured from the bottom of the screen, while the driver's commands measure from the top, so
// they are turned over on the way.
constexpr const char* kRecord = "/api/v2/feedbackinsert";
constexpr const char* kUpload = "/api/v1/uploadFeedBackFile";

class FeedbackScenario : public BoardScenario {
protected:
    // The server's address and answers are in place before a test launches the game, so its first
    // request already finds them.
    FeedbackScenario() {
        options.settings.feedbackRoot = server.Root();
        options.settings.storeRoot = "https://store.example.org";
        server.Answer("/api/v1/token", R"({"data": {"token": "t", "date_expired": "soon"}})");
        server.Answer(kUpload, R"({"data": {"url": "link"}})");
        server.Answer(kRecord, "{}");
    }
    // Releases answers still held back, then quits while the server exists. Members of this class
    // are destroyed before the base class's destructor runs, so quitting there would come after
    // the server is gone.
    ~FeedbackScenario() override {
        server.Release();
        Quit();
    }

    void AwaitRating() {
        AwaitPanel("PanelPopRate");
        Do("wait 1");
    }
    void WinLevelNine() {
        LaunchInLevel(9);
        ClearBoard();
        AwaitRating();
    }
    /// Counts in `finishes` how often it reports its end.
    void AskForRating() {
        UIController::TopController().PushPanel<PanelPopRate>({.FinishCallBack = [this] { ++finishes; }});
        AwaitRating();
    }
    /// On the screen, from the bottom left; `number` counts from 1.
    static Vec2 Star(int number) {
        // Reads the open panel, so a point that is needed after the rating closes has to be taken
        // before.
        const auto& stars = UIKit::GetPanel<PanelPopRate>()->LayoutStar->stars;
        return Scene::Instance().WorldToScreen(stars.at(number - 1)->Object().WorldPosition());
    }
    void Drag(Vec2 from, Vec2 to) {
        // The height turns the points over: on a screen 1920 high, y 500 from the bottom is sent
        // as 1420.
        const float height = options.engine.device.screenSize.y;
        Do("down 0 {} {}", int(from.x), int(height - from.y));
        Do("move 0 {} {}", int(to.x), int(height - to.y));
        Do("up 0 {} {}", int(to.x), int(height - to.y));
    }

    void OpenForm() {
        LaunchInLevel(2);
        // The board's settings lead home, and the settings opened from there hold the feedback
        // entry.
        for (const char* button : {"BtnSetting", "BtnHome", "BtnSetting", "CellSettingFeedback"}) Tap(button);
        Do("wait 1");
    }
    void Write(std::string_view field, std::string_view text) {
        Tap(field);
        Do("type {}", text);
    }
    /// A decodable picture, padded to `bytes` when that is given.
    void Pick(std::size_t bytes = 0) {
        std::string png = Picture{2, 2, std::vector<std::uint8_t>(16, 200)}.EncodePng();
        // Zero bytes are added behind the picture; a size below the picture's own leaves it whole.
        png.resize(std::max(bytes, png.size()));
        // The requested size names the file, so Pick() writes picture0.png, and picking the same
        // size twice offers the same file again.
        const std::string path = fmt::format("{}/picture{}.png", dataFolder.Path(), bytes);
        FileUtil::Replace(path, png);
        Do("picture {}", path);
        Tap("BtnAddImg");
        Do("wait 0.5");
    }
    Json OnlyRecord() {
        const auto records = server.Requests(kRecord);
        EXPECT_THAT(records, SizeIs(1));
        return Json::parse(records.at(0).body);
    }

    LoopbackServer server;
    int finishes = 0;
};

TEST_F(FeedbackScenario, FiveStarsAfterLevelNineOpenTheStoreAndTheWinGoesOn) {
    WinLevelNine();
    // Ends a little to the right of the fifth star's middle, so that this star counts as reached.
    Drag(Star(1), Star(5) + Vec2(5, 0));
    EXPECT_THAT(Do("log")["urls"], ElementsAre(testing::ResultOf([](const Json& url) { return url.dump(); },
                                                                 HasSubstr("store.example.org"))));
    AwaitPanel("PanelPopComplete");
}

TEST_F(FeedbackScenario, TwoStarsAfterLevelNineAskWhyAndTheWinGoesOnAfterTheThanks) {
    WinLevelNine();
    // The count follows the finger down as well: from the fourth star back to the second leaves
    // two.
    Drag(Star(4), Star(2) + Vec2(5, 0));
    EXPECT_EQ(UIKit::GetPanel<PanelPopRate>()->StarCount, 2);
    EXPECT_FALSE(CanTap("BtnClose"));
    Write("Viewport", "字太小了");
    Tap("BtnSubmit");
    Do("settle");
    EXPECT_THAT(State()["panels"], ElementsAre("PanelGame", "PanelPopCommon"));
    const Json record = OnlyRecord();
    EXPECT_EQ(record["content"][0]["answer"][0], "字太小了");
    // This field holds JSON as a string inside the record, so it is parsed a second time.
    EXPECT_EQ(Json::parse(record["other_infor"].get<std::string>())["feedback_type"], 0);

    Do("wait 1");
    Tap("BtnTop");
    AwaitPanel("PanelPopComplete");
    EXPECT_THAT(Do("log")["urls"], IsEmpty());
}

TEST_F(FeedbackScenario, ARatingThatIsClosedUnderAFingerFinishesOnce) {
    LaunchInLevel(2);
    AskForRating();
    // The bar belongs to the board's panel, which stays open, so the reference is still good after
    // the rating has closed. It is scaled to nothing while the rating is up.
    const SceneObject& topBar = UIKit::GetPanel<PanelGame>()->TopGroup->Object();
    EXPECT_EQ(topBar.Scale(), Vec2(0));
    const Vec2 last = Star(5) + Vec2(5, 0);
    // The finger goes down on the fifth star and lifts after back has closed the rating. That
    // release must neither open the store nor report a second end.
    Input::Instance().PointerDown(0, last);
    Do("wait 0.1");
    Do("back");
    Input::Instance().PointerUp(0, last);
    Do("wait 1");
    EXPECT_EQ(finishes, 1);
    EXPECT_THAT(Do("log")["urls"], IsEmpty());
    EXPECT_EQ(topBar.Scale(), Vec2(1));
}

TEST_F(FeedbackScenario, TheStarsTakeOnlyDragsThatStartNearThemAndAClickWithinOneFrame) {
    LaunchInLevel(2);
    AskForRating();
    const PanelPopRate& panel = *UIKit::GetPanel<PanelPopRate>();
    // Starts above the first star, left of it and right of the last, all too far out, so ending on
    // the third star counts nothing.
    for (const Vec2 start : {Star(1) + Vec2(0, 103), Star(1) - Vec2(103, 0), Star(5) + Vec2(203, 0)})
        Drag(start, Star(3));
    EXPECT_EQ(panel.StarCount, 0);

    // Press and release come with no frame between them. 90 to the left is still near enough,
    // where 103 was not.
    Input::Instance().PointerDown(0, Star(1) - Vec2(90, 0));
    Input::Instance().PointerUp(0, Star(1) - Vec2(90, 0));
    Do("wait 0.1");
    EXPECT_EQ(panel.StarCount, 1);
}

TEST_F(FeedbackScenario, ATapOnTheLeftOfAStarCountsThatStar) {
    LaunchInLevel(2);
    std::vector<int> ratings;
    Bus::Register<GEvent_RateUs>(Owner::Run(),
                                 [&](const GEvent_RateUs& rating) { ratings.push_back(rating.StarCount); });
    for (const int number : {3, 5}) {
        AskForRating();
        // 30 left of the middle still belongs to the star itself, so 3 gives 3 and not 2.
        const Vec2 point = Star(number) - Vec2(30, 0);
        Do("tap {} {}", int(point.x), int(options.engine.device.screenSize.y - point.y));
        Do("back");
        Do("wait 1");
    }
    EXPECT_THAT(ratings, ElementsAre(3, 5));
}

TEST_F(FeedbackScenario, AFeedbackWithPicturesReachesTheServer) {
    constexpr std::size_t kFiveMegabytes = std::size_t{5} << 20;
    OpenForm();
    Write("Viewport", "Мне нравится");
    Write("InputEmail", "me@example.org");
    // One byte over the limit is refused; exactly 5 MB, picked next, is taken.
    Pick(kFiveMegabytes + 1);
    EXPECT_TRUE(Shows("Pictures can be up to 5 MB."));
    // These fill the three places, so the add button is gone until one picture is deleted.
    for (const std::size_t bytes : {kFiveMegabytes, std::size_t{0}, std::size_t{0}}) Pick(bytes);
    EXPECT_FALSE(CanTap("BtnAddImg"));
    Tap("BtnDelete");
    Do("wait 0.5");
    EXPECT_EQ(TextOf("TextImgCount"), "2/3");
    EXPECT_TRUE(CanTap("BtnAddImg"));

    Tap("BtnSubmit");
    Do("settle");
    EXPECT_TRUE(Shows("Sent. Thank you!"));
    EXPECT_EQ(TopPanel(), "PanelPopSetting");
    const Json record = OnlyRecord();
    EXPECT_EQ(record["content"][0]["answer"][0], "Мне нравится");
    EXPECT_EQ(record["email"], "me@example.org");
    // The server answers each upload with the same link, and the two left are joined by a
    // semicolon.
    EXPECT_EQ(record["url"], "link;link");
}

TEST_F(FeedbackScenario, APictureThatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
    OpenForm();
    const std::string path = dataFolder.Path() + "/picture.png";
    for (const Hostile kind : kHostiles) {
        PutHostile(path, kind);
        Do("picture {}", path);
        Tap("BtnAddImg");
        Do("wait 0.5");
        EXPECT_EQ(TextOf("TextImgCount"), "0/3") << NameOf(kind);
        // Size is the reason given for the huge file alone; the other kinds are turned down
        // without that toast.
        EXPECT_EQ(Shows("Pictures can be up to 5 MB."), kind == Hostile::Huge) << NameOf(kind);
        // Lets the toast go, or the next kind would still find it on the screen.
        Do("wait 3");
    }
}

TEST_F(FeedbackScenario, APictureThatBecomesAFifoBeforeItIsSentIsNoUpload) {
    OpenForm();
    Pick();
    // Takes the place of the file that Pick() has just offered, after the form accepted it and
    // before it is read for sending.
    PutHostile(dataFolder.Path() + "/picture0.png", Hostile::Fifo);
    Tap("BtnSubmit");
    Do("settle");
    EXPECT_TRUE(Shows("Couldn't send. Please try again later."));
    EXPECT_THAT(server.Requests(kUpload), IsEmpty());
}

TEST_F(FeedbackScenario, ThePhotoPermissionIsAskedForOnceAndThenLeftToTheSystemsSettings) {
    struct Refusing : DesktopUtility {
        std::string calls;
        bool HaveReadPermission() override { return false; }
        void RequestReadPermission() override {
            calls += "ask ";
            // The refusal arrives while the request is still being made, so the second tap already
            // knows of it.
            DrovManager::OnPhotoRequestEnd().Emit(false);
        }
        void ShowOption() override { calls += "settings"; }
    };
    OpenForm();
    const Refusing& system = Seam<UtilityPlugin>::Plug<Refusing>();
    for (int tap = 0; tap < 2; ++tap) Tap("BtnAddImg");
    EXPECT_EQ(system.calls, "ask settings");
}

TEST_F(FeedbackScenario, AFeedbackThatFailsKeepsItsTextForAnotherTry) {
    server.Answer(kRecord, "", 500);
    OpenForm();
    Write("Viewport", "Hello");
    Tap("BtnSubmit");
    Do("settle");
    EXPECT_TRUE(Shows("Couldn't send. Please try again later."));

    server.Answer(kRecord, "{}");
    Tap("BtnSubmit");
    Do("settle");
    EXPECT_EQ(TopPanel(), "PanelPopSetting");
    // Nothing was typed again, so the text comes from the form. The last record is read, as the
    // failed try reached the server too.
    EXPECT_EQ(Json::parse(server.Requests(kRecord).back().body)["content"][0]["answer"][0], "Hello");
}

TEST_F(FeedbackScenario, AnEmptyMessageOrOneOverTheLimitInBytesIsNotSent) {
    OpenForm();
    Tap("BtnSubmit");
    EXPECT_TRUE(Shows("Please write a message first."));
    // The limit counts bytes: 798 letters and one character of three bytes make 801, though that
    // is just 799 characters.
    Write("Viewport", std::string(798, 'a') + "字");
    EXPECT_EQ(TextOf("TextCharacterCount"), "801/800");
    Tap("BtnSubmit");
    EXPECT_TRUE(Shows("Your message is too long."));

    UIKit::GetPanel<PanelPopFeedback>()->ScrollInputContent->InputContent->SetText(std::string(800, 'a'));
    Tap("BtnSubmit");
    Do("settle");
    // Exactly 800 bytes are sent. One record in all also shows that the two presses before sent
    // nothing.
    EXPECT_THAT(server.Requests(kRecord), SizeIs(1));
}

TEST_F(FeedbackScenario, ASubmissionOutlivesItsPopUpAndClosesNoOther) {
    // The answer is held until Release, so the form can be closed while its request is still out.
    server.AnswerLate(kRecord, "{}");
    OpenForm();
    Write("Viewport", "Hello");
    Tap("BtnSubmit");
    Do("back");
    Do("wait 1");
    ASSERT_EQ(TopPanel(), "PanelPopSetting");
    EXPECT_TRUE(CanTap("BtnClose")) << "the overlay must not wait for a silent server";

    server.Release();
    Do("settle");
    EXPECT_TRUE(Shows("Sent. Thank you!"));
    Do("wait 1");
    // The late success shows its thanks but must not close the settings, which are now on top in
    // the form's place.
    EXPECT_EQ(TopPanel(), "PanelPopSetting");
}

}  // namespace
}  // namespace lantern
