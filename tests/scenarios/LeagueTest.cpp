// The trophy league's screens, woken for the test and used through real touches.

#include <gmock/gmock.h>

#include "core/database/SqliteService.h"
#include "core/status/StatusUtil.h"
#include "core/timers/GameTimer.h"
#include "engine/host/Clock.h"
#include "events/league/PanelPopTrophy.h"
#include "events/league/PanelPopTrophyComplete.h"
#include "events/league/TrophyManager.h"
#include "events/rewards/PanelPopComplete.h"
#include "support/BoardScenario.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A day in seconds, the unit of the driver's `clock` command.
constexpr int kDay = 86'400;

// Wakes the league by hand in each launch, since the game does not do so itself. Trophies,
// opponents and prizes start from known numbers, so that each test can work out places and totals
// beforehand.
class League : public BoardScenario {
protected:
    /// A running league whose opponents lie 100 apart, so that no win of theirs changes a place. The player is halfway
    /// between two of them.
    void LaunchAtPlace(int place) {
        // The league is set up in a running game, and a second launch then starts from what was
        // stored. For place 20 the player gets 5050 - 2000 = 3050, between opponent 19 with 3100
        // and opponent 20 with 3000. Place 50 gives 50, below the last opponent's 100.
        LaunchInLevel(9);
        Manager().Init();
        TrophyManager::Timer().StartTimer();
        for (int id = 1; id <= 49; ++id) SqliteService::Instance().InsertData(PlayerDbData{id, 5000 - 100 * id});
        StatusUtil::SetTrophy(5050 - 100 * place);
        // With none in stock, the counts after a claim are the prize itself.
        StatusUtil::SetHint(0);
        StatusUtil::SetShuffle(0);
        Relaunch();
    }

    // A new launch leaves the league asleep, so `Init` has to be called again. The timer is
    // refreshed here, not started, because the day that `LaunchAtPlace` began must go on.
    void Relaunch() {
        Launch();
        AwaitBoard();
        Manager().Init();
        TrophyManager::Timer().RefreshTimer();
    }

    // Opens the trophy screen directly, without a level being played. The callback counts how
    // often the screen asks for the next level.
    void Win(int trophies) {
        UIController::TopController().PushPanel<PanelPopTrophyComplete>(
            {.PropDataArray = {{GEnum::Prop::Trophy, trophies}}, .OnNextClickCallback = [this] { ++nextLevels; }});
    }

    static void OpenRanks() { UIController::TopController().PushPanel<PanelPopTrophy>(UILevel::Panel, false); }
    static TrophyManager& Manager() { return TrophyManager::Instance(); }

    /// Each row in view shows its own item, at rest.
    static void ExpectRowsAtRest(const TrophyListAdapter& list) {
        // Holders are matched to the ranking by their item index, not by their place on the
        // screen. A row left shifted, hidden or with an extra child after the show fails here.
        for (const auto& holder : list.VisibleHolders()) {
            const CellTrophy& cell = *list.CellAt(holder->ItemIndex);
            EXPECT_EQ(cell.Row().Id, Manager().GetTrophyRankingList()[holder->ItemIndex].Id);
            EXPECT_TRUE(cell.cellTrophyBg->Object().ActiveSelf());
            EXPECT_EQ(cell.cellTrophyBg->Object().AnchoredPosition(), Vec2(0));
            EXPECT_EQ(cell.Object().ChildCount(), 1);
        }
    }

    int nextLevels = 0;
};

TEST_F(League, AWinLiftsThePlayerToTheNewPlaceAndContinueGoesOn) {
    struct Case {
        int from, trophies, to;
        /// From the start of the show until input is free again.
        double seconds;
    };
    // The new places follow from the totals. From 26, 2450 + 1500 = 3950 lies below opponent 10
    // with 4000, which makes place 11. From 10, 4050 + 900 = 4950 beats the first opponent's 4900.
    // A win of 10 cannot close the gap of 50 to the next opponent, so 20 and 50 stay.
    const Case cases[] = {{20, 10, 20, 1.35}, {26, 1500, 11, 1.85}, {10, 900, 1, 3.25}, {50, 10, 50, 2.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        LaunchAtPlace(c.from);
        nextLevels = 0;
        Win(c.trophies);
        // Input is blocked for as long as the show runs, so the moment it goes off is the start of
        // the measured time.
        Await("the show", [] { return !UIKit::IsPointEnabled(); });
        const double start = Clock::Time();
        AwaitPanel("PanelPopTrophyComplete");
        EXPECT_NEAR(Clock::Time() - start, c.seconds, 0.15);

        const int total = 5050 - 100 * c.from + c.trophies;
        EXPECT_EQ(StatusUtil::Trophy(), total);
        EXPECT_EQ(StatusUtil::TrophyTodayCompleteLevel(), 1);
        const TrophyListAdapter& list = *UIKit::GetPanel<PanelPopTrophyComplete>()->List;
        ASSERT_TRUE(list.CellAt(c.to - 1));
        EXPECT_TRUE(list.CellAt(c.to - 1)->Row().IsPlayer());
        // Exactly one row may show the new total. A copy of the player's row left over from the
        // show would make it two.
        EXPECT_THAT(Texts("TextCount"), Contains(std::to_string(total)).Times(1));
        ExpectRowsAtRest(list);

        // Going back must neither close the screen nor count as going on: the button is still
        // there to tap afterwards, and the count is 1, not 2.
        Do("back");
        Tap("BtnContinue");
        EXPECT_EQ(nextLevels, 1);
        AwaitPanel("PanelGame");
    }
}

// Once the lifted row has its new place, every row in view below that place comes down one place together, those that
// the player did not pass as well.
TEST_F(League, EveryRowInViewBelowTheNewPlaceComesDownAtOnce) {
    constexpr int kNewPlace = 19;
    LaunchAtPlace(20);
    // 3050 + 120 = 3170 passes opponent 19 with 3100 but not opponent 18 with 3200, which gives
    // place 19.
    Win(120);
    Await("the show", [] { return !UIKit::IsPointEnabled(); });
    // Halfway through the slide, which starts at 1.15 s and lasts 0.5 s.
    Do("wait 1.4");
    const TrophyListAdapter& list = *UIKit::GetPanel<PanelPopTrophyComplete>()->List;
    std::vector<float> below;
    for (const auto& holder : list.VisibleHolders()) {
        const int index = holder->ItemIndex;
        const float lifted = list.CellAt(index)->cellTrophyBg->Object().AnchoredPosition().y;
        // Indices start at 0, so the player's own row is at 18 and neither condition takes it.
        // Rows above it must not move at all.
        if (index < kNewPlace - 1) EXPECT_EQ(lifted, 0) << "row " << index;
        if (index >= kNewPlace) below.push_back(lifted);
    }
    // The row passed, and rows that were not.
    ASSERT_GE(below.size(), 3u);
    for (std::size_t row = 0; row < below.size(); ++row) {
        // As y runs up, a positive offset means that the row is still above its resting place and
        // on its way down.
        EXPECT_GT(below[row], 0) << "row " << kNewPlace + row;
        EXPECT_NEAR(below[row], below.front(), 0.5f) << "row " << kNewPlace + row;
    }
    AwaitPanel("PanelPopTrophyComplete");
    EXPECT_TRUE(list.CellAt(kNewPlace - 1)->Row().IsPlayer());
}

TEST_F(League, TheLevelCompletePopUpHandsItsTrophiesOverWhenItsFlagIsSet) {
    LaunchAtPlace(20);
    ClearBoard();
    // The rating pop-up comes first after this win and has to be closed before the level's own
    // pop-up can be used.
    AwaitPanel("PanelPopRate");
    Tap("BtnClose");
    AwaitPanel("PanelPopComplete");
    UIKit::GetPanel<PanelPopComplete>()->openTrophy = true;
    UIKit::GetPanel<PanelPopComplete>()->ShowTrophyAni();
    Tap("BtnContinue");
    AwaitBoard();
    // The 12 trophies come from the level's pop-up, as this test does not call `Win`. They are too
    // few to change the place.
    EXPECT_EQ(StatusUtil::Trophy(), 3050 + 12);
    EXPECT_EQ(StatusUtil::CurrentClassicLevelIndex(), 9);
}

TEST_F(League, TheEndOfTheDayPaysThePlaceAndStartsTheNextLeagueAndLevel) {
    struct Case {
        int place, hints, shuffles;
        const char* line;
    };
    // The place decides the prize, and 10 and 11 lie on either side of the last place that earns
    // one.
    const Case cases[] = {{1, 2, 2, "No. 1."}, {3, 1, 1, "No. 3."}, {10, 0, 1, "No. 10."}, {11, 0, 0, "No prize"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        LaunchAtPlace(c.place);
        // The day runs out before the win, so Continue leads to the ranks and the gift instead of
        // the next level. The 10 trophies leave the place as it was.
        Do("clock {}", kDay);
        Win(10);
        Tap("BtnContinue");
        EXPECT_THAT(Panels(), ElementsAre("PanelGame", "PanelPopTrophy"));
        EXPECT_THAT(Texts("TextTime"), ElementsAre("Ended"));
        Await("the gift", [this] { return CanTap("BtnRvClaim_Hustle"); });
        EXPECT_THAT(Texts("TextContent2"), ElementsAre(HasSubstr(c.line)));

        Tap("BtnRvClaim_Hustle");
        // Already now, so that a quit cannot earn the gift twice.
        EXPECT_TRUE(StatusUtil::TorphyOn());
        EXPECT_EQ(StatusUtil::Trophy(), 0);
        Await("the ranks to close", [] { return !UIKit::GetPanel<PanelPopTrophy>(); });
        if (CanTap("BtnAdClose")) Tap("BtnAdClose");
        AwaitBoard();
        EXPECT_EQ(std::pair(StatusUtil::Hint(), StatusUtil::Shuffle()), std::pair(c.hints, c.shuffles));
        EXPECT_THAT(Panels(), ElementsAre("PanelGame"));
        // The next board came by way of the closing ranks, so the callback given to the trophy
        // screen was not used.
        EXPECT_EQ(nextLevels, 0);
    }
}

TEST_F(League, TheRanksOfARunningDayGiveInputBackEvenIfTheirScrollIsCutShort) {
    LaunchAtPlace(40);
    OpenRanks();
    AwaitPanel("PanelPopTrophy");
    EXPECT_THAT(Texts("TextRank"), Contains("40"));
    EXPECT_THAT(Texts("TextTime"), ElementsAre("23h 59m"));
    Tap("BtnBack");
    AwaitPanel("PanelGame");

    OpenRanks();
    Do("wait 2.5");
    // Makes sure that the ranks' own scroll still holds the input. Otherwise the new scroll below
    // would cut nothing short.
    ASSERT_TRUE(State()["blocked"]);
    // This scroll takes the place of the running one. If input came back only at the end of the
    // first, the tap on Continue would fail.
    UIKit::GetPanel<PanelPopTrophy>()->List->ScrollTo({.index = 0});
    Tap("BtnContinue");
    AwaitBoard();
    // The trophies are still 5050 - 4000 = 1050 and no shuffle was paid, since looking at the
    // ranks must not end a running day.
    EXPECT_EQ(StatusUtil::Trophy(), 1050);
    EXPECT_EQ(StatusUtil::Shuffle(), 0);
}

}  // namespace
}  // namespace lantern
