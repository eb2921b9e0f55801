// The level-complete pop-up, the daily task with its box, and the other rewards, through real touches.

#include <gmock/gmock.h>

#include "board/flow/GameManager.h"
#include "board/items/PropManager.h"
#include "board/scoring/ComboManager.h"
#include "board/themes/ThemeManager.h"
#include "board/tiles/CellTile.h"
#include "core/status/StatusUtil.h"
#include "events/CollectionHandOver.h"
#include "events/race/HustleManager.h"
#include "support/BoardScenario.h"
#include "ui/buttons/RewardedVideoSource.h"
#include "ui/dialog/PanelSceneFade.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Levels count from 1 here but from 0 in Deal, which is why level 8 is dealt at index kLevel - 1 =
// 7.
constexpr int kLevel = 8;
// Rows of the task table.
constexpr int kFourPairs = 9;
constexpr int kThreeWins = 22;

/// Videos that end when the test says so, and cover nothing meanwhile.
struct HeldVideos : RewardedVideoSource {
    bool RewardedVideoLoaded(RewardedVideoType) override { return true; }
    void ShowRewardVideo(RewardedVideoType, std::function<void(bool)> onReward) override { end = std::move(onReward); }

    // Holds the callback of the latest video and keeps it after a call, so a test can end the same
    // video twice. It is empty until a video has been asked for, and calling it then throws
    // std::bad_function_call.
    std::function<void(bool)> end;
};

class Rewards : public BoardScenario {
protected:
    /// A player without hints or shuffles, at that count of that task.
    void LaunchInTask(int taskId, int count) {
        Given("curTaskCfgId", taskId);
        Given("curTaskNum", count);
        Given("curTaskIndex", 0);
        // The task began at level 5, so a win at level 8 ends it after 8 - 5 = 3 levels, the
        // number that the task_end report carries.
        Given("curTaskStartLevel", kLevel - 3);
        Given("Hint", 0);
        Given("Shuffle", 0);
        LaunchInLevel(kLevel);
    }

    /// Wins a level of one pair, with that grade if one is given, and returns as the pop-up opens.
    void Win(ComboGrade grade = ComboGrade::None) {
        // One pair is the whole board, so clearing it wins at once. The index is that of the level
        // the player is in, so the win counts there.
        Deal({{.pos = {1, 1, 0}}, {.pos = {5, 1, 0}}}, StatusUtil::CurrentClassicLevelIndex());
        ComboManager::Instance().SetCheatComboGrade(grade);
        ClearBoard();
        // Waits for the panel's name alone, while AwaitPanel also waits until input is free. A
        // test can therefore look at the pop-up, or interrupt it, while it is still opening.
        Await("the pop-up", [this] { return TopPanel() == "PanelPopComplete"; });
    }

    /// The second tap lands where the button was, whatever the first has set off.
    void DoubleTap(std::string_view button) {
        Await(button, [&] { return CanTap(button); });
        const Json buttons = State()["buttons"];
        const Json at =
            (*std::ranges::find_if(buttons, [&](const Json& each) { return each["name"] == button; }))["at"];
        // Both taps use coordinates that were read once. A second tap by name would look for a
        // button that the first may have removed or disabled.
        for (int tap = 0; tap < 2; ++tap) Do("tap {} {}", at[0].dump(), at[1].dump());
    }

    static std::pair<int, int> Items() { return {StatusUtil::Hint(), StatusUtil::Shuffle()}; }
};

TEST_F(Rewards, AWinRollsItsScoreAdvancesTheTaskAndNextActsOnce) {
    LaunchInTask(kThreeWins, 1);
    Win();
    EXPECT_TRUE(State()["blocked"]);
    AwaitPanel("PanelPopComplete");
    EXPECT_THAT(Texts("TextScore"), ElementsAre(std::to_string(ComboManager::Instance().GetTotalScore())));
    EXPECT_THAT(Texts("TextProgressCount"), ElementsAre("2/3"));
    Do("back");
    // Reading the log empties it, so the next read holds just the two taps and what they caused.
    // The back key before it must have left the pop-up open, or BtnNext would be gone.
    Do("log");
    DoubleTap("BtnNext");
    const Json heard = Do("log");
    EXPECT_THAT(heard["sounds"], Contains("Eff_btn_click").Times(2)) << "the second tap is heard too";
    const Json next = {{"name", "stage_end_next_cli"}, {"params", {{"lv", kLevel}, {"mode", "classic"}}}};
    EXPECT_THAT(heard["analytics"], Contains(next).Times(1));
    AwaitBoard();
    EXPECT_THAT(Panels(), ElementsAre("PanelGame"));
    // The read above took the first report out of the log, so one found here would be a second
    // one, sent late.
    EXPECT_THAT(Reported("stage_end_next_cli"), IsEmpty());
}

TEST_F(Rewards, BeforeTasksUnlockThereIsNoCardAndTheFirstNextAfterLeadsHomeOnce) {
    GivenLevel(5);
    Launch();
    AwaitBoard();
    Win();
    AwaitPanel("PanelPopComplete");
    EXPECT_THAT(Texts("TextProgressCount"), IsEmpty());
    Tap("BtnNext");
    AwaitBoard();

    Win();
    DoubleTap("BtnNext");
    Await("home alone", [this] { return Panels() == std::vector<std::string>{"PanelHome"}; });
    EXPECT_TRUE(StatusUtil::IsTutorialHustle());
    EXPECT_THAT(Reported("task_start"), SizeIs(1));
}

TEST_F(Rewards, PairsOfALostAttemptCountWithTheNextWinUnlessTheBoardIsLeft) {
    for (const bool leave : {false, true}) {
        LaunchInTask(kFourPairs, 0);
        Deal({{{1, 1, 0}, 1}, {{5, 1, 0}, 1}, {{1, 5, 0}, 2}, {{5, 5, 0}, 2}}, kLevel - 1);
        // The task counts pairs of one card. Taking the id from this tile makes the pair played
        // next the one that counts, and the 0 set after it keeps the pairs that clear the board
        // out of the count.
        StatusUtil::SetcurTaskMatchCardId(static_cast<int>(TileAt({1, 1, 0}).GetRealShowValue()));
        PlayPair({1, 1, 0}, {5, 1, 0});
        StatusUtil::SetcurTaskMatchCardId(0);
        if (leave) {
            GameManager::Instance().ExitGame();
            Deal({{.pos = {1, 1, 0}}, {.pos = {5, 1, 0}}}, kLevel - 1);
        } else {
            GameManager::Instance().RestartGame();
            AwaitBoard();
        }
        ClearBoard();
        StatusUtil::SetcurTaskMatchCardId(1);
        AwaitPanel("PanelPopComplete");
        // After a restart the pair is credited along with the win, 0 + 1 = 1. After leaving it is
        // dropped and the count stays 0.
        EXPECT_EQ(StatusUtil::curTaskNum(), leave ? 0 : 1);
    }
}

TEST_F(Rewards, AFinishedTaskOpensItsBoxAndAPlainClaimStartsTheNext) {
    LaunchInTask(kThreeWins, 2);
    Win();
    AwaitPanel("PanelPopGiftBox");
    EXPECT_THAT(State()["buttons"], IsEmpty());
    Do("back");
    DoubleTap("BtnTextClose");
    EXPECT_THAT(Texts("TextCount"), ElementsAre("x1", "x1"));
    AwaitPanel("PanelPopComplete");
    Do("wait 1");
    EXPECT_EQ(Items(), std::pair(1, 1));
    EXPECT_THAT(Texts("TextProgressCount"), ElementsAre(testing::StartsWith("0/")));

    std::vector<std::string> reports;
    const Json events = Do("log")["analytics"];
    for (const Json& event : events) {
        const Json& facts = event["params"];
        if (event["name"] == "prop_get") reports.push_back(facts["item"].dump() + facts["way"].dump());
        if (event["name"] == "task_start") reports.emplace_back("start");
        if (event["name"] == "task_end")
            reports.push_back(facts["task_stage_num"].dump() + " in " + facts["task_need_lv"].dump());
    }
    // The order is part of the check: both props are paid before the task is reported as ended,
    // and the next task starts last. The double tap must add no second entry.
    EXPECT_THAT(reports, ElementsAre(R"("shuffle""gift_box")", R"("hint""gift_box")", "22 in 3", "start"));
    Tap("BtnNext");
    AwaitBoard();
}

TEST_F(Rewards, AWatchedVideoDoublesTheBoxAndASkippedOneLeavesItWaiting) {
    LaunchInTask(kThreeWins, 2);
    Win();
    // The first round closes the video after half a second, the second after twenty. The check at
    // the head of the loop thus runs once before a video and once after the skipped one.
    for (const double watched : {0.5, 20.0}) {
        EXPECT_EQ(Items(), std::pair(0, 0));
        Do("wait 6");
        Tap("BtnRvClaim");
        Do("wait {}", watched);
        Tap("BtnAdClose");
        Do("wait 0.3");
    }
    EXPECT_THAT(Texts("TextCount"), ElementsAre("x2", "x2"));
    AwaitPanel("PanelPopComplete");
    EXPECT_EQ(Items(), std::pair(2, 2));
    EXPECT_EQ(StatusUtil::curTaskIndex(), 1);
}

TEST_F(Rewards, AVideoThatEndsAfterAPlainClaimPaysNothing) {
    LaunchInTask(kThreeWins, 2);
    HeldVideos& videos = Seam<RewardedVideoSource>::Plug<HeldVideos>();
    Win();
    Tap("BtnRvClaim");
    // The held video covers nothing, so the plain claim can be tapped while it runs. Its late
    // success must not add to the one hint and one shuffle already paid.
    Tap("BtnTextClose");
    videos.end(true);
    AwaitPanel("PanelPopComplete");
    EXPECT_EQ(Items(), std::pair(1, 1));
    EXPECT_EQ(StatusUtil::curTaskIndex(), 1);
}

TEST_F(Rewards, AQuitAtAnyStepOfTheBoxPaysExactlyOnce) {
    // Half a second at a time, from the pop-up's opening until the box has gone.
    bool ended = false;
    // Each round goes that many steps into the box, restarts the game there and wins again. The
    // last round is the first in which the hint is paid and the box has closed, so each step
    // before that has been a place to quit.
    for (int steps = 0; !ended; ++steps) {
        ASSERT_LT(steps, 20);
        SCOPED_TRACE(steps);
        LaunchInTask(kThreeWins, 2);
        Win();
        for (int step = 0; step < steps; ++step) Do("{}", CanTap("BtnTextClose") ? "tap BtnTextClose" : "wait 0.5");
        ended = StatusUtil::Hint() > 0 && TopPanel() == "PanelPopComplete";

        // LaunchInLevel keeps the task and the items as the game stored them. LaunchInTask would
        // reset both and hide a double payment.
        LaunchInLevel(kLevel);
        Win();
        Await("Next", [this] {
            // The box comes back if it was not paid before the quit, so the tap is tried on each
            // poll and not required.
            if (CanTap("BtnTextClose")) Do("tap BtnTextClose");
            return CanTap("BtnNext");
        });
        EXPECT_EQ(Items(), std::pair(1, 1));
        EXPECT_EQ(StatusUtil::curTaskIndex(), 1);
    }
}

TEST_F(Rewards, InARaceTheBoxComesFirstThenTheMedalHandsItsPointsToTheRanking) {
    LaunchInTask(kThreeWins, 2);
    HustleManager::Instance().StartHustle();
    Win(ComboGrade::A);
    Tap("BtnTextClose");
    Await("the box to go", [this] { return TopPanel() == "PanelPopComplete"; });
    // Each poll also checks that no button can be reached, so Next is not offered between the box
    // and the ranking.
    Await("the ranking", [this] {
        EXPECT_THAT(State()["buttons"], IsEmpty());
        return TopPanel() == "PanelPopHustleComplete";
    });
    EXPECT_TRUE(State()["blocked"]);
    EXPECT_THAT(Panels(), ElementsAre("PanelGame", "PanelPopHustleComplete"));
    Tap("BtnContinue");
    AwaitBoard();
    EXPECT_EQ(StatusUtil::HustleScore(), 6);
}

TEST_F(Rewards, ARunningCollectionEventTakesThePlaceOfNext) {
    struct RunningEvent : CollectionHandOver {
        bool IsRunning() const override { return true; }
        void Push(Action onNext) override { handed.push_back(std::move(onNext)); }

        std::vector<Action> handed;
    };
    LaunchInLevel(kLevel);
    const RunningEvent& event = Seam<CollectionHandOver>::Plug<RunningEvent>();
    Win();
    Await("the hand-over", [this] {
        EXPECT_FALSE(CanTap("BtnNext"));
        return TopPanel() == "PanelGame";
    });
    // An ASSERT, since the next line indexes the list. The event only stored the action, and
    // calling it is what takes the game on to the next board.
    ASSERT_THAT(event.handed, SizeIs(1));
    event.handed[0]();
    AwaitBoard();
}

TEST_F(Rewards, TheTrophyFormOfTheBoxPaysWithoutAVideoOrNotAtAll) {
    LaunchInTask(kThreeWins, 0);
    // The trophy form runs first and pays two hints and one shuffle. The second form must leave
    // these as they are, so both rounds expect the same totals. A double payment would show as 4
    // and 2.
    for (const char* variant : {"trophy", "nothing"}) {
        Do("open PanelPopGiftBox {}", variant);
        DoubleTap("BtnRvClaim_Hustle");
        AwaitBoard();
        EXPECT_EQ(Items(), std::pair(2, 1));
    }
}

TEST_F(Rewards, TheCoinPopUpClosesHoweverFewTheCoins) {
    LaunchInLevel(kLevel);
    for (const int coins : {0, 1, 2, 400}) {
        bool popped = false;
        PropManager::Instance().AddProp(GEnum::Prop::Coin, coins, true, {Owner::Run(), [&] { popped = true; }});
        Await("the pop-up to close", [&] { return popped; }, 5);
        Do("wait 1");
        const BtnCoin& counter = *PropManager::Instance().BtnCoin;
        // The balance adds up over the rounds to 0, 1, 3 and 403. The counter must have caught up
        // with it, and no flying coin may be left under its icon.
        EXPECT_EQ(counter.TextCoinCount->GetText(), std::to_string(StatusUtil::Coin()));
        EXPECT_EQ(counter.ImgCoin->Object().ChildCount(), 0);
    }
}

TEST_F(Rewards, AVideoUnwrapsAGiftOfCoinsOrAThemeOnce) {
    LaunchInLevel(kLevel);
    HeldVideos& videos = Seam<RewardedVideoSource>::Plug<HeldVideos>();
    const auto unlocked = [] {
        int count = 0;
        for (const GEnum::Prop kind : {GEnum::Prop::BgTheme, GEnum::Prop::TileValueTheme}) {
            const ThemeManager& themes = ThemeManager::Instance();
            for (int index = 0; index < themes.ThemeTotalCount(kind); ++index) count += themes.ThemeUnlock(kind, index);
        }
        return count;
    };
    const int themesBefore = unlocked();
    constexpr int kGifts = 16;
    for (int gift = 0; gift < kGifts; ++gift) {
        Do("open PanelPopGift");
        Tap("BtnClaim");
        // A video that fails leaves the gift wrapped, so BtnClaim can be tapped again. Of the two
        // successes that follow, the second must pay nothing.
        videos.end(false);
        Tap("BtnClaim");
        videos.end(true);
        videos.end(true);
        AwaitPanel("PanelPopGetProp");
        if (CanTap("BtnClaim")) Do("tap BtnClaim");
        AwaitBoard();
    }
    const int themes = unlocked() - themesBefore;
    EXPECT_THAT(themes, testing::AllOf(testing::Gt(0), testing::Lt(kGifts)));
    // Each gift is a theme or 400 coins. With 5 new themes, for example, 11 gifts paid coins and
    // the balance is 4400; a gift paid twice would break the sum.
    EXPECT_EQ(StatusUtil::Coin(), 400 * (kGifts - themes));
    EXPECT_FALSE(StatusUtil::FirstDailyFirstVictory());
}

TEST_F(Rewards, TheLoginCalendarPaysTodaysCellOnceADay) {
    LaunchInLevel(kLevel);
    // The first pair names its type, which lets the others be plain braces. Streaks of 0 and 1 pay
    // the same, and a streak of 10 pays what 7 does.
    for (const auto& [streak, coins] : {std::pair(0, 30), {1, 30}, {5, 200}, {7, 300}, {10, 300}}) {
        SCOPED_TRACE(streak);
        Do("clock 86400");
        StatusUtil::SetContinuousLaunchDay(streak);
        const int before = StatusUtil::Coin();
        for (int opening = 0; opening < 2; ++opening) {
            Do("open PanelPopDailyReward");
            Do("wait 1");
            DoubleTap("BtnClaim");
            AwaitBoard();
            // Measured from before the first opening, so the second opening of the same day must
            // add nothing.
            EXPECT_EQ(StatusUtil::Coin() - before, coins);
        }
    }
}

TEST_F(Rewards, TheOtherDormantPanelsCloseAndLeaveInputFree) {
    LaunchInLevel(kLevel);
    const auto faces = [] { return ThemeManager::Instance().GetCurUsing(GEnum::Prop::TileValueTheme); };
    for (const auto& [button, theme] : {std::pair("BtnLater", 0), {"BtnUse", 1}}) {
        Do("open PanelPopGetTheme");
        Tap(button);
        AwaitBoard();
        EXPECT_EQ(faces(), theme);
    }
    for (const char* button : {"BtnClose", "BtnPlay"}) {
        Do("open PanelPopDailyTask");
        Do("wait 1");
        Tap(button);
        AwaitBoard();
    }

    std::string calls;
    UIController::TopController().PushPanel<PanelSceneFade>(
        {.OnMaskCallback = [&] { calls += "covered "; }, .OnCloseCallBack = [&] { calls += "clear"; }});
    Do("wait 0.7");
    EXPECT_EQ(calls, "covered ");
    Do("wait 0.5");
    EXPECT_EQ(calls, "covered clear");
    // The panel has reported that it is clear, but it does not take itself off the stack.
    EXPECT_EQ(TopPanel(), "PanelSceneFade");
}

}  // namespace
}  // namespace lantern
