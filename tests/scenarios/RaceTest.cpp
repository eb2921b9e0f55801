// The daily race, from its introduction to its prize, through real touches.

#include <gmock/gmock.h>

#include "core/status/StatusUtil.h"
#include "engine/host/Clock.h"
#include "events/CollectionHandOver.h"
#include "events/race/HustleManager.h"
#include "events/race/PanelPopHustleComplete.h"
#include "support/BoardScenario.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Drives the race with commands such as tap, back and clock, and compares the panels, texts,
// reported events and saved status with what is expected. The fixture has two ways in: one stops
// at the tip that offers the day's race, the other sets up a running race with given points and
// starts the game again on it. From there a test clears real boards up to the ranking, or pushes
// the ranking itself and counts its end in nextLevels. That counter lives as long as the test, so
// a loop that expects one end per pass sets it back first.
constexpr int kLevel = 8;

class Race : public BoardScenario {
protected:
    /// Hints and shuffles.
    static std::pair<int, int> Items() { return {StatusUtil::Hint(), StatusUtil::Shuffle()}; }

    /// A level with the day's race on offer above it.
    void LaunchToTheTip() {
        GivenLevel(kLevel);
        Given("IsTutorialHustle", true);
        Launch();
        AwaitPanel("PanelPopRaceTip");
    }

    /// A level in a race that stands like this, for a player without hints or shuffles.
    void LaunchInRace(int playerPoints, const IntMap<int>& opponents) {
        LaunchInLevel(kLevel);
        HustleManager::Instance().StartHustle();
        StatusUtil::SetHustleScore(playerPoints);
        StatusUtil::SetHustleLevel(30);
        StatusUtil::SetrobotScore(opponents);
        // From zero, Items() later shows just what the race has paid.
        StatusUtil::SetHint(0);
        StatusUtil::SetShuffle(0);
        IntMap<int> batches;
        // An opponent at the goal needs a finish batch besides its points: of {1, 100} and {2,
        // 40}, opponent 1 alone gets one.
        for (const auto& [id, points] : opponents) {
            if (points == kRaceGoal) batches[id] = 1;
        }
        StatusUtil::SetHustleFinishBatch(batches);
        // The second start makes the game come up with the race as set above, not as StartHustle
        // left it.
        Launch();
        AwaitBoard();
    }

    void GoHome() {
        Do("back");
        Tap("TextAction");
        AwaitPanel("PanelHome");
    }

    /// Clears the board and takes any gift box, until the ranking opens.
    void WinUpToTheRanking() {
        ClearBoard();
        // Whichever of these buttons can be tapped is pressed, as the pop-ups between the cleared
        // board and the ranking can differ. The ranking's own BtnContinue is not among them, so
        // the wait ends there without moving on.
        const auto rankingIsUp = [this] {
            for (const char* button : {"BtnNext", "BtnTextClose", "BtnClose", "BtnAdClose"}) {
                if (CanTap(button)) Do("tap {}", button);
            }
            return TopPanel() == "PanelPopHustleComplete";
        };
        Await("the ranking", rankingIsUp, 40);
    }

    /// Opens the ranking as a won level does, and counts in `nextLevels` how often it goes on.
    void ShowRankingAfterWin(int points) {
        UIController::TopController().PushPanel<PanelPopHustleComplete>(
            {.PropDataArray = {{GEnum::Prop::Trophy, points}}, .OnNextClickCallback = [this] { ++nextLevels; }});
    }

    int nextLevels = 0;
};

TEST_F(Race, TheIntroductionLeadsThroughTheSearchAndTheBoardIntoALevel) {
    GivenLevel(7);
    Launch();
    AwaitPanel("PanelHome");
    Tap("BtnTrophyBg");
    Tap("BtnStart");
    // Goes frame by frame so that a count that shows briefly is not missed, and gives up on one
    // after 240 frames. Back is pressed at each count, yet the next must still come: the search
    // cannot be left that way.
    for (const char* count : {"1/5", "2/5", "3/5", "4/5", "5/5"}) {
        for (int frame = 0; frame < 240 && Texts("TxtCount") != std::vector<std::string>{count}; ++frame)
            driver->Frame();
        ASSERT_THAT(Texts("TxtCount"), ElementsAre(count));
        Do("back");
    }
    AwaitPanel("PanelPopHustle");
    EXPECT_THAT(Panels(), ElementsAre("PanelHome", "PanelPopHustle"));
    EXPECT_EQ(Texts("TextCount"), std::vector<std::string>(5, "0/100"));
    // A race lasts an hour, and the rest is shown in whole minutes, rounded down.
    EXPECT_THAT(Texts("TextTime"), ElementsAre("0h 59m"));
    EXPECT_FALSE(CanTap("BtnBack"));
    EXPECT_EQ(Reported("race_start").size(), 1u);

    Tap("BtnIntroduction");
    Tap("BtnIKnow");
    AwaitPanel("PanelPopHustle");
    Tap("BtnContinue");
    AwaitBoard();
    EXPECT_THAT(Panels(), ElementsAre("PanelGame"));
}

TEST_F(Race, ThePlayerRacesUnderTheNameAndFlagTheyChose) {
    LaunchToTheTip();
    const std::string given = StatusUtil::PlayerName();
    // An empty entry keeps the old name. Of the other, letters, digits and the space stay, while
    // the hyphen, the exclamation mark and the accented letter are dropped.
    for (const char* typed : {"", "Ab c-1!é"}) {
        Tap("BtnEdit");
        // The old name's length fits the second pass too, as the empty entry of the first has left
        // that name in place.
        for (size_t i = 0; i < given.size(); ++i) Do("key backspace");
        if (*typed) Do("type {}", typed);
        Do("key enter");
        EXPECT_EQ(StatusUtil::PlayerName(), *typed ? "Ab c1" : given);
    }
    Tap("BtnFalg");
    Tap("CELL_FLAG");
    EXPECT_EQ(StatusUtil::HustleFlagId(), 1);
    Do("back");
    AwaitPanel("PanelPopRaceTip");

    // A name that is still being typed counts too.
    Tap("BtnEdit");
    Do("type 2");
    Tap("BtnStart");
    AwaitPanel("PanelPopHustle");
    EXPECT_THAT(Texts("TextName"), Contains("Ab c12"));
    Tap("BtnContinue");
    AwaitBoard();
}

TEST_F(Race, StartDuringTheClosingClipChangesNothingAndTheTipStaysAwayToday) {
    LaunchToTheTip();
    Do("wait 1");
    // No wait separates the two taps, so Start is hit while the pop-up is still closing.
    Do("tap BtnClose");
    Do("tap BtnStart");
    AwaitBoard();
    EXPECT_FALSE(StatusUtil::HustleOn());
    GoHome();
    Do("wait 2");
    EXPECT_THAT(Panels(), ElementsAre("PanelHome"));
}

TEST_F(Race, HomeOffersTheRaceUnlessThePlayerIsQuicker) {
    LaunchInLevel(kLevel);
    // A pop time of yesterday makes the tip due again today.
    StatusUtil::SetHustlePopTime(Clock::Now().AddDays(-1));
    GoHome();
    // Back comes before home has brought up the tip. The pop-up it opens then keeps the tip away,
    // even after two seconds.
    Do("back");
    Do("wait 2");
    EXPECT_THAT(Panels(), ElementsAre("PanelHome", "PanelPopCommon"));

    LaunchInLevel(kLevel);
    StatusUtil::SetHustlePopTime(Clock::Now().AddDays(-1));
    GoHome();
    AwaitPanel("PanelPopRaceTip");
}

TEST_F(Race, TheSearchEndsWithoutOpponentsToo) {
    Given("cheatHustleConfig", "1,1,1,1");
    LaunchToTheTip();
    Tap("BtnStart");
    // The player alone is counted, and the search still has to lead on to the race.
    EXPECT_THAT(Texts("TxtCount"), ElementsAre("1/1"));
    AwaitPanel("PanelPopHustle");
}

TEST_F(Race, AWholeRaceIsWonLevelByLevel) {
    LaunchToTheTip();
    Tap("BtnStart");
    Tap("BtnContinue");
    int wins = 0;
    for (; StatusUtil::HustleScore() < kRaceGoal; ++wins) {
        ASSERT_LT(wins, 20);
        // The first board was opened by the Continue above; later ones are reached from the
        // ranking of the level before.
        if (wins > 0) Tap("BtnContinue");
        AwaitBoard();
        WinUpToTheRanking();
        // The points are added after the ranking has opened. The loop's condition reads the score,
        // so it must not be checked earlier.
        Await("the points", [&] { return StatusUtil::HustleLevel() == wins + 1; });
    }
    // Taken before the result pop-up is awaited, so that the first place's two hints and two
    // shuffles show as the difference.
    const auto [hints, shuffles] = Items();
    AwaitPanel("PanelPopRaceComplete");
    EXPECT_THAT(Texts("TextContent"), ElementsAre("You finished No. 1. Champion!"));
    Tap("BtnNext");
    AwaitBoard();
    EXPECT_THAT(Panels(), ElementsAre("PanelGame"));
    // The loop has counted the last win too: four wins from level 8 would lead to level 12.
    EXPECT_THAT(Texts("TextLevel"), ElementsAre(fmt::format("Level {}", kLevel + wins)));
    EXPECT_EQ(Items(), std::pair(hints + 2, shuffles + 2));
    EXPECT_EQ(HustleManager::Instance().GetHustleState(), HustleState::Complete);
}

TEST_F(Race, ARaceLostDuringALevelEndsAfterItsWin) {
    // Two opponents are at the goal and a third is one point short. Ten minutes later the player's
    // win comes too late for a prize.
    LaunchInRace(50, {{1, 100}, {2, 100}, {3, 99}, {4, 10}});
    Do("clock 600");
    WinUpToTheRanking();
    const auto items = Items();
    AwaitPanel("PanelPopRaceComplete");
    EXPECT_THAT(Texts("TextContent"), ElementsAre(testing::StartsWith("No prize")));
    Tap("BtnNext");
    AwaitBoard();
    EXPECT_THAT(Texts("TextLevel"), ElementsAre(fmt::format("Level {}", kLevel + 1)));
    EXPECT_EQ(Items(), items);
    EXPECT_EQ(Reported("race_end").size(), 1u);
}

TEST_F(Race, ARaceLostWhileAwayEndsOnTheBoardAndTheNextOpensAtMidnight) {
    LaunchInRace(20, {{1, 10}, {2, 10}, {3, 10}, {4, 10}});
    Do("clock {}", 5 * 3600 + 15 * 60);
    Launch();
    AwaitBoard();
    GoHome();
    Tap("BtnTrophyBg");
    Do("wait 1");
    EXPECT_THAT(Texts("TextTime"), ElementsAre("Ended"));
    // Checked at each poll: input stays blocked from the ended race until its result is up.
    Await("the result", [&] {
        EXPECT_TRUE(State()["blocked"]);
        return TopPanel() == "PanelPopRaceComplete";
    });
    Tap("BtnNext");
    AwaitPanel("PanelHome");
    EXPECT_THAT(Panels(), ElementsAre("PanelHome"));
    EXPECT_EQ(Items(), std::pair(0, 0));
    // The level is the 30 that LaunchInRace sets. The time reads 15 after 5 hours and 15 minutes,
    // not 315, and the rank is behind all four opponents.
    EXPECT_THAT(Reported("race_end"),
                ElementsAre(Json{{"race_end_lvnum", 30}, {"race_end_time", 15}, {"race_end_rank", 5}}));

    // Leaves 9.5 seconds, shown as 9. Start does nothing yet; the wait of 10 seconds then passes
    // the opening time.
    Do("clock {}", HustleManager::TimeToNextRace().TotalSeconds() - 9.5);
    Tap("BtnTrophyBg");
    EXPECT_THAT(Texts("TextTitle_GreyTime"), ElementsAre("0h0m9s"));
    Tap("BtnStart");
    EXPECT_FALSE(StatusUtil::HustleOn());
    Do("wait 10");
    Tap("BtnStart");
    EXPECT_TRUE(StatusUtil::HustleOn());
}

TEST_F(Race, ARaceGoesOnAcrossMidnightAndARestart) {
    options.engine.now = DateTime::From(2026, 3, 2, 23, 50);
    LaunchInRace(40, {{1, 10}, {2, 10}, {3, 10}, {4, 10}});
    const auto names = StatusUtil::robotName();
    Quit();
    options.engine.now = DateTime::From(2026, 3, 3, 0, 10, 30);
    Launch();
    AwaitBoard();
    GoHome();
    Tap("BtnTrophyBg");
    AwaitPanel("PanelPopHustle");
    EXPECT_THAT(Panels(), ElementsAre("PanelPopHustle"));
    // From 23:50 to 0:10:30 is 20 and a half minutes, which leaves 39 and a half of the hour.
    EXPECT_THAT(Texts("TextTime"), ElementsAre("0h 39m"));
    EXPECT_THAT(Texts("TextCount"), testing::AllOf(Contains("40/100"), Not(Contains("10/100"))));
    EXPECT_THAT(Texts("TextName"), Contains(names.at(1)));
    Tap("BtnBack");
    AwaitPanel("PanelHome");
    EXPECT_THAT(Panels(), ElementsAre("PanelHome"));
}

TEST_F(Race, TheRowClimbsFromAnyPlaceAndContinueComesLastAndActsOnce) {
    // Ten points are added to each start. 15 becomes 25 and passes the 20; 28 becomes 38 and
    // passes the 37; 36 becomes 46 and passes three rows at once. 0 and 70 keep their places, last
    // and first.
    for (const auto& [before, place] : {std::pair(0, 5), {15, 4}, {28, 3}, {36, 1}, {70, 1}}) {
        LaunchInRace(before, {{1, 45}, {2, 40}, {3, 37}, {4, 20}});
        nextLevels = 0;
        ShowRankingAfterWin(10);
        Await("Continue", [&] { return CanTap("BtnContinue"); });
        EXPECT_EQ(StatusUtil::HustleScore(), before + 10);
        Do("wait 1");
        EXPECT_THAT(Texts("TextRank"), ElementsAre("1", "2", "3", "4", "5"));
        EXPECT_EQ(Texts("TextCount").at(place - 1), fmt::format("{}/100", before + 10));
        const Json at = State()["buttons"][0]["at"];
        // Both fingers are down on the button before either lifts, so two releases arrive, and the
        // second must not go on again.
        for (int finger : {0, 1}) Do("down {} {} {}", finger, at[0].dump(), at[1].dump());
        for (int finger : {0, 1}) Do("up {} {} {}", finger, at[0].dump(), at[1].dump());
        EXPECT_EQ(nextLevels, 1);
    }
}

TEST_F(Race, AQuitAtAnyStepOfThePayoutPaysExactlyOnce) {
    // Half a second at a time, from the points being added to the pop-up's end.
    bool ended = false;
    // Each pass plays the same payout but restarts the game half a second later than the pass
    // before. The pass in which the ranking reports its end is the last.
    for (int steps = 0; !ended; ++steps) {
        ASSERT_LT(steps, 30);
        SCOPED_TRACE(steps);
        // 95 and 10 stop at the goal. Opponent 1 is there already, so the player comes second,
        // which pays one hint and one shuffle.
        LaunchInRace(95, {{1, 100}, {2, 40}, {3, 37}, {4, 20}});
        nextLevels = 0;
        ShowRankingAfterWin(10);
        Await("the points", [] { return StatusUtil::HustleScore() == kRaceGoal; });
        for (int step = 0; step < steps; ++step) {
            if (CanTap("BtnNext")) Do("tap BtnNext");
            Do("wait 0.5");
        }
        ended = nextLevels == 1;

        Launch();
        AwaitBoard();
        // A race that is still on was not settled before the restart, so its result is fetched
        // from home. Either way the total must be one of each.
        if (StatusUtil::HustleOn()) {
            GoHome();
            Tap("BtnTrophyBg");
            Tap("BtnNext");
            AwaitPanel("PanelHome");
        }
        EXPECT_EQ(Items(), std::pair(1, 1));
    }
}

TEST_F(Race, ARunningCollectionEventTakesOverAfterTheRankingOrTheResult) {
    struct RunningEvent : CollectionHandOver {
        int pushes = 0;
        bool IsRunning() const override { return true; }
        // The action passed in is dropped, so nothing but the ranking or the result itself could
        // raise nextLevels.
        void Push(Action) override { ++pushes; }
    };
    // 10 becomes 20 and ends with the ranking, which closes without a press. 95 reaches the goal,
    // so the result comes up and needs its button.
    for (const int points : {10, 95}) {
        LaunchInRace(points, {{1, 45}, {2, 40}, {3, 37}, {4, 15}});
        const RunningEvent& event = Seam<CollectionHandOver>::Plug<RunningEvent>();
        ShowRankingAfterWin(10);
        if (points == 95) Tap("BtnNext");
        AwaitPanel("PanelGame");
        EXPECT_EQ(std::pair(event.pushes, nextLevels), std::pair(1, 0));
    }
}

TEST_F(Race, TheDormantGatesOpenOntoTheBoard) {
    for (const char* gate : {"PanelPopHustleStart", "PanelPopRace"}) {
        LaunchInLevel(kLevel);
        Do("open {}", gate);
        Tap("BtnStart");
        AwaitPanel("PanelPopHustle");
        EXPECT_THAT(Panels(), ElementsAre("PanelGame", "PanelPopHustle"));
    }
}

}  // namespace
}  // namespace lantern
