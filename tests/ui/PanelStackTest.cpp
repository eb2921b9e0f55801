/*
 * Drives the panel stack with three probe panels, A, B and C, whose hooks append notes to a shared
 * `Trace`. A test pushes, pops or deletes through `Stack`, lets game time run, and compares the
 * notes with an exact text. `Trace::Take` empties the trace, so a comparison covers only what
 * happened since the last take. Pushes look up a layout by the panel's name, so a test that wants
 * other behaviour adds its layout before the push.
 */
#include "engine/motion/Timer.h"
#include "engine/scene/Canvas.h"
#include "support/UiTest.h"
#include "ui/panels/Panel.h"
#include "ui/pools/PoolUtil.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// What the panels have done, as "A.open B.focus ...".
struct Trace {
    static void Add(std::string_view who, std::string_view what) {
        std::string& text = RunInstance<Trace>().text;
        text += fmt::format("{}{}.{}", text.empty() ? "" : " ", who, what);
    }
    static std::string Take() { return std::exchange(RunInstance<Trace>().text, {}); }

    std::string text;
};

struct ProbeData : UIPanelData {
    int number = 7;
    std::function<void(UIPanel&)> onFocus;
};
struct Ping {};

template <class Self>
class Probe : public Panel<Self, ProbeData> {
public:
    Part<Button> Btn{this, "Btn"};
    void OnBtnEscapeClick() override { Note("back"); }

protected:
    void OnInit() override { Note("init"); }
    void OnOpen() override {
        Note("open");
        // This runs on each open, not once in `OnInit`, so a panel opened twice would note taps
        // and pings twice if the earlier wiring were kept.
        this->Wire(Btn, [this] { Note("tap"); });
        this->template Listen<Ping>([this] { Note("ping"); });
    }
    void ShowAnimationComplete() override { Note("shown"); }
    void OnGetFocus() override {
        Note("focus");
        // Taken out before it is called, so it runs only once, even if it closes the panel or
        // brings the focus back.
        if (const auto onFocus = std::exchange(this->mData().onFocus, {})) onFocus(*this);
    }
    void OnLossFocus() override { Note("blur"); }
    void HideAnimationStart() override { Note("hide"); }
    void OnClose() override { Note("close"); }

private:
    void Note(std::string_view what) { Trace::Add(Self::NAME, what); }
};

struct A : Probe<A> {};
struct B : Probe<B> {};
struct C : Probe<C> {};
LANTERN_COMPONENT(A);
LANTERN_COMPONENT(B);
LANTERN_COMPONENT(C);

UIController& Stack() {
    return UIController::TopController();
}

// An empty result is noted as popped, a given one as yes or no. `who` is kept as a view, so its
// text must outlive the panel.
PoppedAction Noting(std::string_view who) {
    return {Owner::Run(), [who](PanelResult result) { Trace::Add(who, result ? *result ? "yes" : "no" : "popped"); }};
}

/// "A:10 B:2010"
std::string OpenPanels() {
    std::string text;
    for (const UIPanel* panel : UIKit::GetOpenPanels()) {
        text += fmt::format("{}{}:{}", text.empty() ? "" : " ", panel->Name(), Canvas::OrderOf(panel->Object()));
    }
    return text;
}

class PanelStackTest : public UiTest {
protected:
    PanelStackTest() { AddLayouts(); }

    static void AddLayout(std::string_view name, std::string_view attributes, std::string_view more = "") {
        // `attributes` go on the panel itself, and `more` goes inside it after the frame. The
        // button on the board is the one `Probe` finds as `Btn`.
        Resources::AddLayout(name, fmt::format(R"(<{0} name="{0}" {1}><Use layout="screenframe" name="PanelBase">
            <Edit name="RTBaseBoard"><BtnBehaviour name="Btn"/></Edit></Use>{2}</{0}>)",
                                               name, attributes, more));
    }

    // A has no animations, so it is shown within the push, while B and C need their pop-up
    // animation to end first. A and C ask for the coin button and B does not.
    static void AddLayouts() {
        AddLayout("A", R"(IsPanelPop="false" UseBtnCoin="true")");
        AddLayout("B", R"(ShowAnimationType="PanelPopUp" HideAnimationType="PanelPopUp")");
        AddLayout("C", R"(UseBtnCoin="true" ShowAnimationType="PanelPopUp" HideAnimationType="PanelPopUp")");
    }

    /// A screen with two pop-ups on it, all at rest.
    void OpenThree() {
        Stack().PushPanel<A>(UILevel::Panel, false, {}, Noting("A"));
        Stack().PushPanel<B>({}, Noting("B"));
        Stack().PushPanel<C>({}, Noting("C"));
        Wait(1);
        Trace::Take();
    }
};

TEST_F(PanelStackTest, APushRunsTheHooksInOrderAndTheCoinButtonFollowsTheFocus) {
    std::vector<std::tuple<bool, bool, UILevel>> coin;
    Bus::Register<GEvent_BtnCoin_Change>(Owner::Run(), [&](const GEvent_BtnCoin_Change& request) {
        coin.emplace_back(request.Show, request.Animation, request.UILevel);
    });
    Stack().PushPanel<A>(UILevel::Panel);
    EXPECT_EQ(Trace::Take(), "A.init A.open A.shown A.focus");
    EXPECT_EQ(Stack().PushPanel<B>({.number = 3})->mData().number, 3);
    // B has the focus before it is shown, as `shown` waits for the entry animation. A, without
    // one, was shown first and focused after.
    EXPECT_EQ(Trace::Take(), "A.blur B.init B.open B.focus");
    Wait(0.45);
    EXPECT_EQ(Trace::Take(), "B.shown");
    Stack().PopPanel();
    const std::tuple screen(true, false, UILevel::NavigationBar);
    EXPECT_THAT(coin, ElementsAre(screen, std::tuple(false, true, UILevel::PopNavigationBar), screen));

    Stack().PushPanel("C", UILevel::PopUI, false, UIPanelData());
    EXPECT_EQ(UIKit::GetPanel<C>()->mData().number, 7);
}

TEST_F(PanelStackTest, PopsAndDeletes) {
    // `atOnce` holds the notes made within the call, `left` the panels open right after it, and
    // `later` the notes of the next half second, when exit animations end. Orders go up in tens,
    // with 2000 added for the pop-ups: A 10, B 2010, C 2020. Panels that `PopTo` passes over or
    // `DeletePanel` removes close without blur, animation or a `popped` note.
    const struct {
        std::string_view name;
        Action act;
        std::string_view atOnce, later, left;
    } cases[] = {
        {"pop", [] { Stack().PopPanel(); }, "C.blur C.hide B.focus C.popped", "C.close", "A:10 B:2010"},
        {"pop at once", [] { Stack().PopPanel(false); }, "C.blur C.hide C.close B.focus C.popped", "", "A:10 B:2010"},
        {"pop to", [] { Stack().PopTo<A>(); }, "B.hide B.close C.blur C.hide A.focus C.popped", "C.close", "A:10"},
        {"pop to the top", [] { Stack().PopTo<C>(); }, "", "", "A:10 B:2010 C:2020"},
        {"pop to a stranger", [] { Stack().PopTo("X"); }, "B.hide B.close A.hide A.close C.blur C.hide C.popped",
         "C.close", ""},
        {"delete", [] { Stack().DeletePanel<B>(); }, "B.hide B.close", "", "A:10 C:2020"},
        {"delete the top", [] { Stack().DeletePanel<C>(); }, "", "", "A:10 B:2010 C:2020"},
        {"close from below", [] { UIKit::GetPanel<B>()->CloseSelf(); }, "B.hide B.close", "", "A:10 C:2020"},
        {"close twice",
         [] {
             // Taken before the first close, so that both calls reach the same panel. The first
             // result is the one reported, and the second call does nothing.
             C* top = UIKit::GetPanel<C>();
             top->CloseWithResult(false);
             top->CloseWithResult(true);
         },
         "C.blur C.hide B.focus C.no", "C.close", "A:10 B:2010"},
        {"push again during the exit",
         [] {
             // The old C is still playing its exit, so the push makes a new one with its own init,
             // at 2030 instead of 2020. The old one closes before the new one is shown.
             Stack().PopPanel();
             Stack().PushPanel<C>();
         },
         "C.blur C.hide B.focus C.popped B.blur C.init C.open C.focus", "C.close C.shown", "A:10 B:2010 C:2030"},
        {"pop from the focus that a pop gives",
         [] {
             // The inner pop runs inside B's focus hook, so B is closed and A focused before the
             // outer pop reaches its own action. That is why B.popped comes before C.popped.
             UIKit::GetPanel<B>()->mData().onFocus = [](UIPanel& self) { self.CloseSelf(false); };
             Stack().PopPanel(false);
         },
         "C.blur C.hide C.close B.focus B.blur B.hide B.close A.focus B.popped C.popped", "", "A:10"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Restart();
        AddLayouts();
        OpenThree();
        each.act();
        EXPECT_EQ(Trace::Take(), each.atOnce);
        EXPECT_EQ(OpenPanels(), each.left);
        Wait(0.5);
        EXPECT_EQ(Trace::Take(), each.later);
    }
}

TEST_F(PanelStackTest, AnEmptiedControllerIsDroppedButLastsTheFrame) {
    Stack().PushPanel<A>(UILevel::Panel);
    const Ref first(Stack());
    const auto popup =
        UIController::CreateControllerAndShowPanel<B>(UIController::ControllerName::Main, UILevel::PopUI, false);
    const Ref second(Stack());
    Trace::Take();

    second->PopPanel(false);
    EXPECT_EQ(Trace::Take(), "B.blur B.hide B.close A.focus");
    // The emptied controller stops being the top at once but lives until the next frame, so code
    // that still holds it can finish. Another pop finds it empty and does nothing.
    EXPECT_EQ(&Stack(), first);
    second->PopPanel();
    EXPECT_EQ(popup->mData().number, 7);
    Frame();
    EXPECT_FALSE(second);
    EXPECT_FALSE(popup);
}

TEST_F(PanelStackTest, AnOpenPanelPushedAgainIsListedAndWiredOnce) {
    OpenThree();
    // It is the same panel, so there is no init: it takes the new data and opens again. One tap
    // and one ping from C show that the second open replaced the wiring instead of adding to it.
    const auto again = Stack().PushPanel<C>(UILevel::PopUI, false, {.number = 2});
    EXPECT_EQ(again->mData().number, 2);
    Tap(*again->Btn);
    Bus::Send<Ping>();
    EXPECT_EQ(Trace::Take(), "C.blur C.open C.shown C.focus C.tap A.ping B.ping C.ping");
    Stack().PopPanel(false);
    EXPECT_EQ(OpenPanels(), "A:10 B:2010");
}

TEST_F(PanelStackTest, AMissingLayoutLeavesTheStackAsItWas) {
    OpenThree();
    EXPECT_FALSE(Stack().PushPanel("PanelNowhere"));
    EXPECT_FALSE(Stack().PushPanel("imgcoin"));
    EXPECT_THAT(Logger::TakeFaults(), SizeIs(2));
    EXPECT_EQ(Trace::Take(), "");
    EXPECT_THAT(Stack().Panels(), SizeIs(3));
}

TEST_F(PanelStackTest, AClosingPanelTakesNoInputAndABlockStopsAll) {
    OpenThree();
    const Ref top(UIKit::GetPanel<C>());
    UIKit::SetPointEnable(false);
    // Blocks are not counted: a single call with true undoes both.
    UIKit::SetPointEnable(false);
    Tap(*top->Btn);
    Back();
    EXPECT_EQ(Trace::Take(), "");

    UIKit::SetPointEnable(true);
    // The finger goes down while C is open and comes up once it is closing, so no tap is noted.
    // Back already goes to B.
    Press(*top->Btn);
    top->CloseSelf();
    Trace::Take();
    Release(*top->Btn);
    Back();
    EXPECT_EQ(Trace::Take(), "B.back");
}

TEST_F(PanelStackTest, WhatAPanelOwnsEndsWithItAndWhatItBorrowedGoesBack) {
    OpenThree();
    C& top = *UIKit::GetPanel<C>();
    After(top, 1, [] { Trace::Add("C", "late"); });
    top.SetPointEnable(false);
    // The coin hangs under the panel, so it has to be handed back before the panel's objects are
    // destroyed. The next loan below then gives the same object.
    ImgBase& coin = PoolUtil::ImgCoinPool().Allocate(top);
    coin.Object().SetParent(&top.Object());
    // Returned early and lent again, so no longer the panel's to give back.
    RTFlyProp& prop = PoolUtil::RTFlyPropPool().Allocate(top);
    PoolUtil::RTFlyPropPool().Recycle(prop);
    PoolUtil::RTFlyPropPool().Allocate().Show();

    top.CloseSelf(false);
    Trace::Take();
    Bus::Send<Ping>();
    Wait(2);
    EXPECT_EQ(Trace::Take(), "A.ping B.ping");
    EXPECT_TRUE(UIKit::IsPointEnabled());
    EXPECT_EQ(&PoolUtil::ImgCoinPool().Allocate(), &coin);
    EXPECT_TRUE(prop.Object().ActiveSelf());
}

Task ShowAndWait(Owner /*owner*/, std::string_view name) {
    // After a failed push there is nothing to wait for, and the coroutine goes on at once. `name`
    // is a view, so its text must last until the wait ends.
    co_await Stack().PushPanel(name);
    Trace::Add(name, "awaited");
}

TEST_F(PanelStackTest, AWaitEndsWhenTheExitIsOverOrAtOnceForAFailedPush) {
    const Task waiting = ShowAndWait(Owner::Run(), "B");
    Wait(1);
    Stack().PopPanel();
    Wait(0.35);
    // The exit takes between 0.35 and 0.45 seconds, and the waiter resumes before the close hook
    // runs.
    EXPECT_FALSE(waiting.IsDone());
    Wait(0.1);
    EXPECT_THAT(Trace::Take(), testing::EndsWith("B.awaited B.close"));

    EXPECT_TRUE(ShowAndWait(Owner::Run(), "PanelNowhere").IsDone());
    EXPECT_THAT(Logger::TakeFaults(), SizeIs(1));
}

TEST_F(PanelStackTest, ScreensAreRenumberedWithTheirLiftedParts) {
    AddLayout("B", "", R"(<Canvas name="Lifted"/><sorting object="Lifted" order="3"/>)");
    AddLayout("C", "", R"(<Canvas sortingOrder="4321"/>)");
    Stack().PushPanel<A>(UILevel::Panel);
    const SceneObject& lifted = *Stack().PushPanel<B>(UILevel::Panel)->Object().Find("Lifted");
    // B is the second screen, at 20, and its lifted part stays 3 above it, at 23. With A deleted,
    // B moves to 10 and the part to 13. C brings its own order, 4321, which the numbering leaves
    // alone.
    EXPECT_EQ(Canvas::OrderOf(lifted), 23);
    Stack().DeletePanel<A>();
    EXPECT_EQ(Stack().PushPanel<C>()->Layer(), 0);
    EXPECT_EQ(OpenPanels(), "B:10 C:4321");
    EXPECT_EQ(Canvas::OrderOf(lifted), 13);
}

TEST_F(PanelStackTest, AnExitClipPlaysToItsLastEventAndAMissingOneIsReported) {
    // The event falls on the very end of the clip, so the close must wait for it: its note comes
    // first.
    const std::string_view clip =
        R"(<Animation><clip name="Out" length="0.5"><event at="0.5" name="End"/></clip></Animation>)";
    AddLayout("A", R"(HideAnimationType="PanelPopAnimation" HideAnimationClipName="Out")", clip);
    const auto panel = Stack().PushPanel<A>();
    panel->RegisterAnimation("End", [] { Trace::Add("A", "end"); });
    panel->RegisterAnimation("Ned", [] {});
    EXPECT_THAT(Logger::TakeFaults(), ElementsAre(HasSubstr("Ned")));
    panel->CloseSelf();
    Wait(0.6);
    EXPECT_THAT(Trace::Take(), testing::EndsWith("A.end A.close"));

    // A named clip that is missing fails the push. Having no clip name and no animation, like C
    // below, is only logged, and the panel still closes within a frame.
    AddLayout("B", R"(HideAnimationType="PanelPopAnimation" HideAnimationClipName="Gone")", clip);
    EXPECT_FALSE(Stack().PushPanel<B>());
    EXPECT_THAT(Logger::TakeFaults(), ElementsAre(HasSubstr("Gone")));

    AddLayout("C", R"(HideAnimationType="PanelPopAnimation")");
    Stack().PushPanel<C>()->CloseSelf();
    Frame();
    EXPECT_THAT(Logged(), HasSubstr("Animator is Null"));
    EXPECT_THAT(Trace::Take(), testing::EndsWith("C.close"));
}

TEST_F(PanelStackTest, TheBannerPlaceholderGrowsOnSmallScreensAndTablets) {
    // In the second row both heights grow by 1.2, from 100 to 120 and from 150 to 180. On the
    // tablet a least height of 200 is raised to 240, and the preferred one with it, while 260 is
    // already above that and both heights stay.
    const struct {
        Vec2 screen;
        float dpi, referenceHeight, match, least, expectedLeast, expectedPreferred;
    } cases[] = {
        {{720, 1600}, 440, 1920, 0, 100, 100, 150},
        {{900, 1600}, 440, 1920, 1, 100, 120, 180},
        {{1620, 2160}, 264, 2160, 1, 200, 240, 240},
        {{1620, 2160}, 264, 2160, 1, 260, 260, 150},
    };
    for (const auto& each : cases) {
        options.device.screenSize = each.screen;
        options.device.dpi = each.dpi;
        Restart();
        UIKit::Root().SetResolution(1080, each.referenceHeight, each.match);
        const auto& frame = Make<PanelBase>(fmt::format(R"(<Use layout="screenframe" HaveBannerPlaceHolder="true">
            <Edit name="RTBaseBannerBg" minHeight="{}" preferredHeight="150"/></Use>)",
                                                        each.least));
        const auto& placeholder = *frame.RTBaseBannerBg->GetComponent<LayoutElement>();
        EXPECT_FLOAT_EQ(placeholder.minHeight, each.expectedLeast);
        EXPECT_FLOAT_EQ(placeholder.preferredHeight, each.expectedPreferred);
        EXPECT_NEAR(frame.RTBaseBoard->WorldBounds().min.y, frame.RTBaseBannerBg->WorldBounds().max.y, 0.01);
    }
}

TEST_F(PanelStackTest, ABoardThatTheBannerLeavesTooLowIsScaledIntoTheRoom) {
    // A small tablet, whose banner of 184 pixels is 518 units high.
    options.device.screenSize = {576, 768};
    options.device.dpi = 132;
    Restart();
    UIKit::Root().SetResolution(1080, 2160, 1);
    // A pixel is 2160 / 768 = 2.8125 units, so about 2160 - 518 = 1642 units are left for the
    // board. A least height of 1000 fits, and the board is simply 1642 high. With 1800 it is laid
    // out 1800 high and scaled by about 0.91 to fill the room.
    for (const float least : {1000.0f, 1800.0f}) {
        const auto& frame = Make<PanelBase>(
            fmt::format(R"(<Use layout="screenframe" HaveBannerPlaceHolder="true" LeastBoardHeight="{}"/>)", least));
        const Rect screen = frame.RTBaseBoard->Parent()->WorldBounds();
        const Rect board = frame.RTBaseBoard->WorldBounds();
        EXPECT_NEAR(board.min.y, frame.RTBaseBannerBg->WorldBounds().max.y, 0.01) << least;
        EXPECT_NEAR(board.max.y, screen.max.y, 0.01) << least;
        // Scaling shrinks the width too, so a scaled board must be laid out wider than the screen
        // to span it.
        EXPECT_NEAR(board.Width(), screen.Width(), 0.01) << least;
        EXPECT_NEAR(frame.RTBaseBoard->Size().y, std::max(least, board.Height()), 0.01) << least;
    }
}

}  // namespace
}  // namespace lantern
