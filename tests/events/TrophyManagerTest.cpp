/*
 * Checks the daily league of the player and 49 opponents, from the scores an opponent draws to the
 * ranking, its rewards and its end. LeagueOpponents is measured alone over many runs; the rest
 * goes through TrophyManager, with the opponents' scores in the database and switches such as
 * TorphyOn in the status. Launch leaves the league asleep and Enter wakes it. Both stores outlast
 * a launch, so a test can plant rows, launch again and see what Init makes of them.
 */
#include <set>

#include "core/GEvents.h"
#include "core/database/SqliteService.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "core/timers/GameTimer.h"
#include "engine/host/Bus.h"
#include "events/league/TrophyManager.h"
#include "events/profile/UserInfoManager.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

const DateTime kStart = DateTime::From(2026, 3, 2, 12);

class LeagueTest : public CoreTest {
protected:
    LeagueTest() { Launch(kStart); }

    /// Start-up as the game does it: the league sleeps.
    void Launch(DateTime now) {
        Restart();
        SetNow(now);
        TemplateService::Instance().Init();
        SqliteService::Instance().Init();
        UserInfoManager::Instance().Init();
    }
    static void SetNow(DateTime now) { Clock::ShiftWallClock(now - Clock::Now()); }
    static TrophyManager& League() { return TrophyManager::Instance(); }

    // Level index 8 unlocks the league; 7 is too low. Init comes before the check, since on a
    // sleeping league the check only sets the unlock, and RefreshTimer then ends a day whose time
    // is over.
    static void Enter() {
        StatusUtil::SetCurrentClassicLevelIndex(8);
        League().Init();
        League().CheckTrophyRace();
        TrophyManager::Timer().RefreshTimer();
    }

    /// Takes up a league in which opponent 1 has 490 trophies, opponent 2 has 480, and so on.
    void EnterLadder() {
        // The first Enter gets a league under way, so that the rows written next belong to a
        // running one; the second, after the launch, takes them up.
        Enter();
        for (int id = 1; id <= 49; ++id) SqliteService::Instance().InsertData(PlayerDbData{id, 500 - 10 * id});
        Launch(kStart);
        Enter();
    }

    static std::map<int, int> Stored() {
        std::map<int, int> scores;
        for (const auto& row : SqliteService::Instance().SelectAllData<PlayerDbData>()) scores[row.Id] = row.Score;
        return scores;
    }

    static std::map<int, int> Shown() {
        std::map<int, int> scores;
        for (const PlayerInfo& row : League().GetTrophyRankingList()) {
            // The player is left out because the database holds rows for opponents only, and tests
            // compare this map with Stored().
            if (!row.IsPlayer()) scores[row.Id] = row.Points();
        }
        return scores;
    }
};

TEST(LeagueOpponents, StartWithinTheirBandAndWinAtItsRate) {
    struct Case {
        int id, least, most;
        double winChance;
    };
    // The bounds are those of the base; a first round may add a win to it.
    const Case cases[] = {{1, 72, 86, 0.7},  {2, 72, 86, 0.6},  {4, 62, 70, 0.6},  {9, 42, 60, 0.6},
                          {10, 36, 40, 0.6}, {29, 22, 30, 0.6}, {39, 18, 20, 0.5}, {49, 10, 12, 0.4}};
    constexpr int kLeagues = 2000;
    RandomSource chance(1);
    std::map<int, std::set<int>> starts;
    std::map<int, double> wins;
    for (int league = 0; league < kLeagues; ++league) {
        LeagueOpponents opponents;
        // The first call draws a base and plays a round, so it may already include a win of 10:
        // with bases 72 and 86, opponent 1 starts at 72, 82, 86 or 96. The whole first round comes
        // before the second, as a base can depend on the opponents before it.
        for (int id = 1; id <= 49; ++id) starts[id].insert(opponents.GetScore(id, 0, chance));
        for (int id = 1; id <= 49; ++id) {
            // TrophiesOf reads without playing, so the difference is the gain of exactly one
            // round.
            const int before = opponents.TrophiesOf(id);
            const int gain = opponents.GetScore(id, 0, chance) - before;
            ASSERT_THAT(gain, AnyOf(0, 10));
            wins[id] += gain / 10;
        }
    }
    EXPECT_THAT(starts[1], ElementsAre(72, 82, 86, 96));
    for (const Case& c : cases) {
        for (const int start : starts[c.id]) {
            EXPECT_THAT(start, AllOf(Ge(c.least), Le(c.most + 10))) << c.id;
            EXPECT_EQ(start % 2, 0) << c.id;
        }
        // Over 2,000 leagues the standard deviation of a rate is about 0.011, so 0.04 leaves room
        // for chance yet still tells 0.6 from 0.5 or 0.7. The fixed seed makes the run repeatable.
        EXPECT_NEAR(wins[c.id] / kLeagues, c.winChance, 0.04) << c.id;
    }
}

// Without Init the check sets TrophyEnabled at level index 8 and nothing else: no time runs, there
// is no player row and the database stays empty.
TEST_F(LeagueTest, AsleepItOnlyUnlocks) {
    StatusUtil::SetCurrentClassicLevelIndex(7);
    League().CheckTrophyRace();
    EXPECT_FALSE(StatusUtil::TrophyEnabled());

    StatusUtil::SetCurrentClassicLevelIndex(8);
    League().CheckTrophyRace();
    EXPECT_TRUE(StatusUtil::TrophyEnabled());
    EXPECT_EQ(League().RefreshTimeLeft(), TimeSpan());
    EXPECT_FALSE(StatusUtil::TorphyOn());
    EXPECT_FALSE(League().SelfTrophyInfo());
    EXPECT_FALSE(League().SelfPlayerInfo());
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(LeagueTest, EachPlaceHasItsRewardsAndThePlayerTakesATie) {
    using enum GEnum::ItemType;
    constexpr auto coins = [](int count) { return PropData{GEnum::Prop::Coin, count}; };
    constexpr auto hints = [](int count) { return PropData{GEnum::Prop::Hint, count}; };
    struct Case {
        int place;
        std::vector<PropData> lines;
        GameConfig::ItemCounts gift;
        int box, tierChange, placesToRise;
    };
    // The places sit on the edges of the bands: 10 and 11 for rising, 26 and 27 for falling, 25
    // and 26 for the coins. A box of -1 goes with an empty gift. From place 11 on, the places to
    // rise are the place less 10, as in 27 - 10 = 17; the rows up to place 10 expect 41.
    const Case cases[] = {
        {1, {coins(500), hints(3)}, {{Hint, 2}, {Shuffle, 2}}, 3, 1, 41},
        {2, {coins(300), hints(2)}, {{Hint, 1}, {Shuffle, 1}}, 2, 1, 41},
        {3, {coins(200), hints(1)}, {{Hint, 1}, {Shuffle, 1}}, 2, 1, 41},
        {4, {coins(100)}, {{Shuffle, 1}}, 1, 1, 41},
        {10, {coins(100)}, {{Shuffle, 1}}, 1, 1, 41},
        {11, {coins(50)}, {}, -1, 0, 1},
        {25, {coins(50)}, {}, -1, 0, 15},
        {26, {coins(20)}, {}, -1, 0, 16},
        {27, {coins(20)}, {}, -1, -1, 17},
        {50, {coins(20)}, {}, -1, -1, 40},
    };
    EnterLadder();
    StatusUtil::SetTrophyIndex(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // The player gets as many trophies as the opponent with that number, and the tie goes to
        // the player: 490 equals opponent 1 and gives place 1. For place 50 it is 0, below the 10
        // of opponent 49.
        League().CheatSetTrophy(500 - 10 * c.place);
        ASSERT_EQ(League().GetPlayerRankIndex(), c.place - 1);
        EXPECT_EQ(League().SelfPlayerInfo()->TrophyProp.PropArray, c.lines);
        EXPECT_EQ(TrophyManager::GiftFor(c.place - 1).items, c.gift);
        EXPECT_EQ(TrophyManager::GiftFor(c.place - 1).boxIndex, c.box);
        EXPECT_EQ(League().UserCanRankUp(), c.tierChange);
        EXPECT_EQ(League().GetTrophyLevelUpCount(), c.placesToRise);
    }
}

TEST_F(LeagueTest, TheRankingComesBackFromTheDatabaseAndANewDayDrawsItAnew) {
    Enter();
    League().CheatCompleteTrophy("30");
    // The 30 levels of the cheat account for 300 trophies, and this win adds 12 and one level,
    // hence the 312 and 31 expected after the launch.
    League().GameComplete(12);
    const Ranking before = League().GetTrophyRankingList();
    EXPECT_EQ(Stored(), Shown());

    Launch(kStart.AddMinutes(90));
    League().Init();
    EXPECT_FALSE(League().ActivityEnded());
    // The league runs 24 hours by the wall clock, also while the game is shut, so 90 minutes leave
    // 22.5 hours.
    EXPECT_NEAR(League().RefreshTimeLeft().TotalHours(), 22.5, 0.01);
    ASSERT_EQ(League().GetTrophyRankingList().size(), 50u);
    for (const PlayerInfo& row : League().GetTrophyRankingList()) {
        const PlayerInfo& old = before[row.RankIndex];
        EXPECT_EQ(std::tuple(row.Id, row.Name, row.Points()), std::tuple(old.Id, old.Name, old.Points()));
    }
    EXPECT_EQ(League().SelfPlayerInfo()->Points(), 312);
    EXPECT_EQ(StatusUtil::TrophyCompleteLevel(), 31);

    Launch(kStart.AddMinutes(100));
    League().CleanRobotData();
    EXPECT_THAT(Stored(), IsEmpty());
    // The flag is set before Init, which then draws new bases. Opponent 1 must lie between 72 and
    // 86 + 10 = 96.
    League().IsNewDay = true;
    League().Init();
    EXPECT_THAT(Stored()[1], AllOf(Ge(72), Le(96)));
    EXPECT_EQ(Stored(), Shown());
}

TEST_F(LeagueTest, ADayThatEndsWhileTheGameIsShutEndsOnceAndItsRanksStand) {
    EnterLadder();
    League().GameComplete(455);
    Launch(kStart.AddDays(1.5));
    int ends = 0;
    // The listener is registered before Enter, or it would miss the end that Enter brings about.
    Bus::Register<GEvent_Trophy_End>(Owner::Run(), [&](const GEvent_Trophy_End&) { ++ends; });
    Enter();
    // Enter has already refreshed the timer once; this further refresh must not end the same day
    // again.
    TrophyManager::Timer().RefreshTimer();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(League().ActivityEnded());
    EXPECT_FALSE(StatusUtil::TorphyOn());
    const auto finalScores = Shown();

    Launch(kStart.AddDays(1.6));
    Enter();
    // Opponents win nothing more once the league is over, so the later launch shows the same
    // scores.
    EXPECT_EQ(Shown(), finalScores);

    // StartTimer opens the next league. The player has 0 trophies and still leads, because no
    // opponent has more and a tie goes to the player.
    TrophyManager::Timer().StartTimer();
    EXPECT_FALSE(League().ActivityEnded());
    EXPECT_EQ(League().SelfPlayerInfo()->Points(), 0);
    EXPECT_EQ(League().GetPlayerRankIndex(), 0);
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(LeagueTest, OddStoredScoresAndMissingTablesGiveAWholeRanking) {
    Enter();
    // Opponent 8 must draw a base, although neither of the two before it draws one.
    SqliteService::Instance().InsertDataAll<PlayerDbData>({{1, 2'147'483'647}, {6, 50}, {7, 50}, {8, 0}, {77, 5}});
    // The tables are not loaded after this restart, so names and rewards have no source, yet the
    // ranking must still have its 50 rows.
    Restart();
    SetNow(kStart);
    SqliteService::Instance().Init();
    League().Init();
    League().RefreshTrophyRankingList(/*updateScore=*/true);

    ASSERT_EQ(League().GetTrophyRankingList().size(), 50u);
    // The stored score is the greatest int, to which a win of 10 could not be added without
    // overflow; it comes out capped at 20000.
    EXPECT_EQ(Shown()[1], 20000);
    // A stored 0 counts as no base, so opponent 8 draws one and may add wins to it. Row 77 matches
    // none of the 49 opponents and is left out of the 50 rows.
    EXPECT_THAT(Shown()[8], AllOf(Ge(42), Le(66)));
    EXPECT_EQ(League().GetTrophyRankingList()[0].Name, "");
    EXPECT_THAT(League().GetTrophyRankingList()[0].TrophyProp.PropArray, IsEmpty());
}

}  // namespace
}  // namespace lantern
