/*
 * Drives scroll views, lists, text fields, sliders and dropdowns through simulated pointers and
 * keys, then compares positions and values with figures worked out by hand. Tests think in world
 * coordinates with the origin at the centre of the screen, and At converts them for the input.
 * Input is queued first and a frame then lets the controls react, which Tap, Drag, Press and Type
 * do themselves, while direct calls on input need a Frame or Wait after them. Lists are built in
 * code by MakeList, the other controls from XML by Make.
 */
#include <algorithm>

#include "engine/controls/Dropdown.h"
#include "engine/controls/InputField.h"
#include "engine/controls/ListAdapter.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

class ControlsTest : public EngineTest {
protected:
    template <class T>
    T& Make(std::string_view xml) {
        // The frame gives the new control its first update before the test reads sizes or sends
        // input.
        T& control = *Build(xml).GetComponent<T>();
        Frame();
        return control;
    }

    static Vec2 At(Vec2 world) { return Scene::Instance().WorldToScreen(world); }

    void Tap(Vec2 world) {
        input.PointerDown(0, At(world));
        input.PointerUp(0, At(world));
        Frame();
    }

    /// Drags from the centre of the screen for ten frames, and stays down.
    void Drag(Vec2 to) {
        input.PointerDown(0, At({0, 0}));
        for (int step = 1; step <= 10; ++step) {
            // The cast keeps the division in floating point; with whole numbers the pointer would
            // stay at the centre until the tenth step. The caller has to release pointer 0.
            input.PointerMove(0, At(to * (static_cast<float>(step) / 10)));
            Frame();
        }
    }

    void Press(std::initializer_list<Key> keys) {
        // All the keys arrive before a single frame, so a field has to handle them in order within
        // it.
        for (const Key key : keys) input.PressKey(key);
        Frame();
    }

    void Type(std::string text) {
        input.Type(std::move(text));
        Frame();
    }

    // The attributes are spliced into the opening tag, and the tap at the centre, where the field
    // lies, gives it the focus.
    InputField& FocusedField(std::string_view attributes = "") {
        auto& field = Make<InputField>(fmt::format(R"(
            <InputField size="400 200" {}><Graphic raycastTarget="true"/>
              <Text name="Text" anchor="stretch" alignment="top-left"/><Text name="Placeholder"/>
            </InputField>)",
                                                   attributes));
        Tap({0, 0});
        return field;
    }

    Input& input = Input::Instance();
};

// Content 2400 high in a view of 400 leaves 2000 to scroll. It is no wider than the view, so it
// has no sideways travel.
constexpr std::string_view kScrollView = R"(
    <ScrollView size="400 400"><Graphic raycastTarget="true"/>
      <ColumnLayout name="Content" anchor="stretch-top" pivot="0.5 1"><SizeFitter verticalFit="preferred"/>
        <Object name="Tall" size="400 2400"/>
      </ColumnLayout>
      <ScrollBar name="ScrollBar" size="20 400" pos="190 0"><Graphic raycastTarget="true"/>
        <Object name="Handle" anchor="stretch"/>
      </ScrollBar>
    </ScrollView>)";

TEST_F(ControlsTest, AScrollViewCoastsUntilAFingerCatchesIt) {
    auto& view = Make<ScrollView>(kScrollView);
    Drag({50, 200});
    EXPECT_EQ(view.Offset(), Vec2(0, 200));
    input.PointerUp(0, At({50, 200}));
    Wait(0.2);
    const Vec2 coasted = view.Offset();
    EXPECT_GT(coasted.y, 300);

    input.PointerDown(0, At({0, 0}));
    Wait(0.5);
    EXPECT_EQ(view.Offset(), coasted);
}

TEST_F(ControlsTest, AScrollViewResistsBeyondItsEndAndSpringsBack) {
    auto& view = Make<ScrollView>(kScrollView);
    Drag({0, -200});
    // The finger moved 200 past the top, but the content follows it only part of the way.
    EXPECT_LT(view.Offset().y, -30);
    EXPECT_GT(view.Offset().y, -110);
    input.PointerUp(0, At({0, -200}));
    Wait(1.5);
    EXPECT_NEAR(view.Offset().y, 0, 0.01);
}

TEST_F(ControlsTest, WheelBarAndNormalizedPositionAgree) {
    auto& view = Make<ScrollView>(kScrollView);
    const SceneObject& handle = *view.Object().Search("Handle");
    input.Wheel(At({0, 0}), {0, -100});
    Wait(1);
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-4);
    EXPECT_NEAR(handle.WorldBounds().min.y, -200, 0.01);

    input.PointerDown(0, At({190, -190}));
    // The handle can travel the bar's 400 less its own height, and half of that means position
    // 0.5. A handle of 100, for instance, would have to move by 150. The release itself carries
    // the new place, with no move before it.
    input.PointerUp(0, At({190, -190 + (400 - handle.Size().y) / 2}));
    Frame();
    EXPECT_NEAR(view.NormalizedPosition().y, 0.5, 1e-3);

    view.Object().Search("Tall")->SetHeight(3400);
    view.SetNormalizedPosition({0, 0});
    // Position 0 is the bottom: 3400 - 400 = 3000, reached without a frame in between.
    EXPECT_NEAR(view.Offset().y, 3000, 0.01) << "content that has just grown counts";
}

/// Its items are the heights of their rows.
template <class View>
struct Heights : ListAdapter<float, ItemHolder, View> {
    std::unique_ptr<ItemHolder> CreateViewsHolder() override {
        auto holder = std::make_unique<ItemHolder>();
        holder->Root = SceneObject::Create("Row", &this->Content());
        return holder;
    }
    void UpdateViewsHolder(ItemHolder& holder) override { holder.Root->SetHeight(this->Items().at(holder.ItemIndex)); }

    // The row must be visible, because HolderIfVisible gives null for one that has no holder.
    Rect BoxOf(int index) const { return this->HolderIfVisible(index)->Root->WorldBounds(); }
};

template <class View = RecyclingList>
Heights<View>& MakeList(std::vector<float> heights) {
    SceneObject& object = SceneObject::Create("List");
    object.SetSize({400, 600});
    // The graphic makes the list's area respond to the pointer, which the dragged case needs.
    object.AddComponent<Graphic>().raycastTarget = true;
    auto& list = object.AddComponent<Heights<View>>();
    list.SetItems(std::move(heights));
    return list;
}

std::vector<float> UnevenHeights(int count) {
    std::vector<float> heights(count);
    // The remainder is taken before the sum, so heights run from 80 to 199 and repeat on each run:
    // 80, 117, 154, 191, 108.
    for (int i = 0; i < count; ++i) heights[i] = static_cast<float>(80 + i * 37 % 120);
    return heights;
}

TEST_F(ControlsTest, AListOfUnevenRowsStaysSeamlessOnAHandfulOfHolders) {
    auto& list = MakeList(UnevenHeights(1000));
    EXPECT_TRUE(list.VisibleHolders().empty());
    // The second number is a point in the view and the third a point in the row, both measured
    // from the top: the bottom edge of row 700 lands on the middle of the view, at 0.
    list.ScrollTo({700, 0.5f, 1});
    EXPECT_NEAR(list.BoxOf(700).min.y, 0, 0.05);

    // Upwards, through rows that have never been measured.
    for (int step = 0; step < 100; ++step) {
        // The second holder is watched because it stays in view during a step of 50. Measuring a
        // new row above must not make it jump.
        const int watched = list.VisibleHolders()[1]->ItemIndex;
        const float before = list.BoxOf(watched).min.y;
        list.JumpTo(list.Offset() - Vec2(0, 50));
        ASSERT_NEAR(list.BoxOf(watched).min.y, before - 50, 0.05);
        // Starting at or above the view's top, each row has to begin where the last one ended, and
        // the final edge has to reach the view's bottom. Together this rules out gaps and
        // overlaps.
        float edge = list.VisibleHolders().front()->Root->WorldBounds().max.y;
        ASSERT_GE(edge, 300);
        for (const auto& holder : list.VisibleHolders()) {
            ASSERT_NEAR(holder->Root->WorldBounds().max.y, edge, 0.05);
            edge -= list.Items()[holder->ItemIndex];
        }
        ASSERT_LE(edge, -300);
    }
    // Even if all rows had the least height of 80, seven whole ones and a cut one at either end
    // would fill the 600, so nine holders are enough when they are reused.
    EXPECT_LE(list.Content().ChildCount(), 9);

    list.SetItems({120, 130});
    // Row 0 takes 120 from the top at 300, so row 1 runs from 180 down to 50.
    EXPECT_EQ(list.BoxOf(1), (Rect{{-200, 50}, {200, 180}}));
    EXPECT_EQ(std::ranges::count_if(list.Content().Children(), &SceneObject::ActiveSelf), 2);
}

TEST_F(ControlsTest, ASmoothScrollAlwaysReportsItsEndOnce) {
    using List = Heights<RecyclingList>;
    // Each case disturbs the scroll half way through its second; the callback must still come, and
    // not twice.
    const std::pair<const char*, std::function<void(List&)>> cases[] = {
        {"left alone", [](List&) {}},
        {"dragged", [this](List&) { Drag({0, 100}); }},
        {"sent elsewhere", [](List& list) { list.ScrollTo({3}); }},
        {"emptied", [](List& list) { list.SetItems({}); }},
        {"hidden", [](List& list) { list.Object().SetActive(false); }},
    };
    for (const auto& [name, disturb] : cases) {
        auto& list = MakeList(UnevenHeights(50));
        int ends = 0;
        list.SmoothScrollTo({49, 0.5f, 0.5f}, 1, Owner::Run(), [&] { ++ends; });
        Wait(0.5);
        EXPECT_EQ(ends, 0) << name;
        disturb(list);
        Wait(1);
        EXPECT_EQ(ends, 1) << name;
        // The last row cannot be centred, as nothing follows it, so its bottom rests on the view's
        // at -300. Comparing the names as pointers works because name refers into cases itself.
        if (name == cases[0].first) EXPECT_NEAR(list.BoxOf(49).min.y, -300, 0.05);
        // The dragged case leaves its finger down on the shared input, which would otherwise reach
        // into the next case.
        input.CancelPointers();
        Scene::Instance().Clear();
    }
}

TEST_F(ControlsTest, AGridCentresItsColumnsAndFillsItsLastRowFromTheLeft) {
    auto& grid = MakeList<RecyclingGrid>(std::vector<float>(100, 100));
    grid.spacing = Vec2(10);
    grid.CenterColumns(400);
    int initialized = 0;
    grid.Initialized.Add(Owner::Run(), [&] { ++initialized; });
    Frame();
    // Three columns of 100 with gaps of 10 take 320 of the 400 and leave 40 on either side. Item 5
    // is third in the second row: x from 60, top at 300 - 110 = 190.
    EXPECT_EQ(grid.BoxOf(5), (Rect{{60, 90}, {160, 190}}));
    grid.ScrollTo({99});
    // 99 is divisible by 3, so the item stands alone in its row, in the first column rather than
    // the middle.
    EXPECT_EQ(grid.BoxOf(99), (Rect{{-160, -300}, {-60, -200}}));
    EXPECT_EQ(grid.HolderIfVisible(5), nullptr);
    EXPECT_EQ(initialized, 1);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit) {
    InputField& field = FocusedField(R"(characterLimit="7")");
    Type("aé麻e\u0301z");
    // An e and its combining accent count as one step: the second Left passes both, Delete removes
    // both, and Backspace then takes 麻.
    Press({Key::Left, Key::Left, Key::Delete, Key::Backspace});
    EXPECT_EQ(field.GetText(), "aéz");
    Type("1\r\n\xFF将 and more");
    // Three characters leave room for four: 1, one space for the whole line break, a replacement
    // mark for the invalid byte, and 将. The rest is cut off, and the z after the caret is kept.
    EXPECT_EQ(field.GetText(), "aé1 \uFFFD将z");
    // Backspace at the start and Delete at the end change nothing, so just the a and the z go.
    Press({Key::Home, Key::Backspace, Key::Delete, Key::End, Key::Delete, Key::Backspace});
    EXPECT_EQ(field.GetText(), "é1 \uFFFD将");
}

TEST_F(ControlsTest, ACompositionIsShownButIsNotTextUntilCommitted) {
    InputField& field = FocusedField();
    std::vector<std::string> heard;
    field.OnValueChanged.Add(Owner::Run(), [&](const std::string& text) { heard.push_back(text); });
    field.OnEndEdit.Add(Owner::Run(), [&](const std::string& text) { heard.push_back("end " + text); });
    input.Compose("ma");
    // Enter during a composition belongs to it and does not end the edit; heard has no entry for
    // it.
    Press({Key::Enter});
    EXPECT_EQ(field.TextComponent->GetText(), "ma");
    EXPECT_FALSE(field.Placeholder->Enabled());
    Type("麻");
    input.Compose("jia");
    // Leaving the field drops the unfinished "jia" instead of committing it.
    Tap({500, 500});
    EXPECT_EQ(field.TextComponent->GetText(), "麻");
    EXPECT_EQ(heard, (std::vector<std::string>{"麻", "end 麻"}));
}

TEST_F(ControlsTest, AListenerMayFilterWhatIsTyped) {
    InputField& field = FocusedField(R"(text="ad")");
    field.OnValueChanged.Add(Owner::Run(), [&](std::string text) {
        // The listener calls SetText from inside the change it is hearing about, which must not
        // start an endless round. The caret has to return to its place after b as well, or c would
        // land behind d.
        std::erase(text, '!');
        field.SetText(text);
    });
    Press({Key::End, Key::Left});
    for (const char* key : {"b", "!", "c"}) Type(key);
    EXPECT_EQ(field.GetText(), "abcd");
}

TEST_F(ControlsTest, TheCaretMovesBetweenLinesAndStaysInView) {
    for (const bool multiline : {false, true}) {
        InputField& field = FocusedField(fmt::format(R"(multiline="{}")", multiline));
        Type("1111\n2222\n3333\n4444\n5555\n6666");
        // Negative insets grow the box by 1 on each side, leaving room for rounding at the edges.
        const Rect window = Insets{-1, -1, -1, -1}.Shrink(field.Object().WorldBounds());
        EXPECT_TRUE(window.Contains(field.Object().Search("Caret")->WorldPosition()));
        Press({Key::Up, Key::Home});
        // Lines of four digits and a break put the start of the fifth line at 4 * 5 = 20. In a
        // single-line field the breaks are gone, so Home leads to 0.
        EXPECT_EQ(field.CaretPosition(), multiline ? 20 : 0);
        EXPECT_TRUE(window.Contains(field.Object().Search("Caret")->WorldPosition()));
        Press({Key::Enter});
        EXPECT_EQ(field.IsFocused(), multiline);
    }
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = Make<Slider>(R"(<Slider size="400 40" minValue="1" maxValue="5"><Graphic raycastTarget="true"/>
                                     <Image name="Fill" anchor="stretch"/><Image name="Handle"/>
                                   </Slider>)");
    Tap({-100, 0});
    // x = -100 is a quarter of the way along the 400, and 1 + 0.25 * (5 - 1) = 2.
    EXPECT_FLOAT_EQ(slider.Value(), 2);
    EXPECT_FLOAT_EQ(slider.Object().Find("Fill")->Size().x, 100);
    // The finger ends well outside the slider, which keeps following it and stops at the maximum.
    Drag({500, 90});
    EXPECT_FLOAT_EQ(slider.Value(), 5);
    EXPECT_FLOAT_EQ(slider.Object().Find("Handle")->WorldPosition().x, 200);
}

TEST_F(ControlsTest, ADropdownPicksAnOptionOrClosesOnATapElsewhere) {
    auto& dropdown = Make<Dropdown>(R"(
        <Dropdown><option text="None"/><option text="Good"/><option text="Great"/>
          <Text name="Label" raycastTarget="true"/>
          <ColumnLayout name="List" pos="0 -200"><Button name="Item"><Text raycastTarget="true"/></Button></ColumnLayout>
        </Dropdown>)");
    // The first tap hits the third option, whose index is 2. The second misses the list, so it
    // closes and the earlier choice must remain.
    for (const Vec2 choice : {Vec2(0, -300), Vec2(400, 400)}) {
        Tap({0, 0});
        EXPECT_TRUE(dropdown.IsOpen());
        Tap(choice);
        EXPECT_FALSE(dropdown.IsOpen());
        EXPECT_EQ(dropdown.Value(), 2);
        EXPECT_EQ(dropdown.Object().Find("Label")->GetComponent<Text>()->GetText(), "Great");
    }
}

}  // namespace
}  // namespace lantern
