/*
 * Checks the daily race at two levels: RaceStandings directly, with hand-made points and paces and
 * a seeded random source, and HustleManager through a fixture with stored status, tables and a
 * shifted clock. Several manager tests start a race, overwrite its stored fields through
 * StatusUtil and launch again, so that Init takes the planted values up before the refresh under
 * test. This works because the status outlasts a launch within a test. ProfileTest borrows the
 * same fixture for the login record and the made-up player name.
 */
#include <sys/stat.h>

#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "events/profile/Flags.h"
#include "events/profile/UserInfoManager.h"
#include "events/race/HustleManager.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

const DateTime kStart = DateTime::From(2026, 3, 2, 12);

OpponentPace Pace(int id, std::vector<int> extraWins = {}) {
    return {id, TimeSpan::FromSeconds(60), std::move(extraWins)};
}

// Every opponent's timer starts at kStart, so the offset a test adds to kStart is the time that
// has run for it.
RaceStandings StandingsAt(const IntMap<int>& points) {
    RaceStandings standings;
    standings.robotScore = points;
    for (const auto& entry : points) standings.robotTimer[entry.first] = kStart;
    return standings;
}

// Opponent 1 starts at 20 points with a period of 60 seconds, and its list {1, 2, 0} is indexed by
// the player's earlier wins. A level is worth 8 to 10 points while it is behind or level with the
// player, and 5 or 6 while ahead. So 150 seconds give two levels, 16 to 20 points, and so does the
// player's second win (index 1). A first win plus one period gives 1 + 1 levels. The case of years
// stops at the cap, 20 + 80 = 100.
TEST(RaceStepping, AnOpponentWinsTheLevelsThatAreDue) {
    struct Case {
        const char* what;
        int seconds, playerPoints, playerWins;
        bool justWon;
        int least, most;
    };
    const Case cases[] = {
        {"short of a period", 59, 90, 0, false, 0, 0},
        {"one period, behind the player", 60, 90, 0, false, 8, 10},
        {"one period, level with the player", 60, 20, 0, false, 8, 10},
        {"one period, ahead of the player", 60, 19, 0, false, 5, 6},
        {"two and a half periods", 150, 90, 0, false, 16, 20},
        {"the clock set back", -500, 90, 0, false, 0, 0},
        {"the player's second win", 0, 90, 1, true, 16, 20},
        {"a win that it does not answer", 0, 90, 2, true, 0, 0},
        {"a win past the end of its list", 0, 90, 3, true, 0, 0},
        {"a win and a period", 60, 90, 0, true, 16, 20},
        {"years", 2'000'000'000, 90, 0, false, 80, 80},
    };
    RandomSource chance(1);
    for (const Case& c : cases) {
        for (int run = 0; run < 20; ++run) {
            RaceStandings standings = StandingsAt({{1, 20}});
            const RaceMoment moment{kStart.AddSeconds(c.seconds), c.playerPoints, c.playerWins, c.justWon};
            EXPECT_EQ(standings.RefreshHustleRobot({Pace(1, {1, 2, 0})}, moment, chance), c.least > 0) << c.what;
            EXPECT_THAT(standings.robotScore[1] - 20, AllOf(Ge(c.least), Le(c.most))) << c.what;
            // A step moves the timer to the present, not to the end of the last full period: after
            // 150 seconds the odd 30 are dropped. Without a step it stays put, so time from short
            // refreshes can still add up to a period.
            EXPECT_EQ(standings.robotTimer[1], c.least > 0 ? moment.now : kStart) << c.what;
        }
    }
}

// Opponents 1 and 2 already stand at 100, so opponent 3 is the third finisher. Ten periods are due
// at 600 seconds; at 5 or 6 points a level, opponent 4 would have reached at least 80 from 30. It
// gets only 44 and keeps its old timer, which shows that it was carried along and not stepped.
TEST(RaceStepping, TheThirdFinisherCarriesThoseAfterItAndFreezesTheRace) {
    RaceStandings standings = StandingsAt({{1, 100}, {2, 100}, {3, 90}, {4, 30}, {5, 95}});
    const std::vector paces{Pace(1), Pace(2), Pace(3), Pace(4), Pace(5), Pace(6)};
    RandomSource chance(1);
    standings.RefreshHustleRobot(paces, {kStart.AddSeconds(600), 0, 8, true}, chance);
    EXPECT_EQ(standings.robotScore, (IntMap<int>{{1, 100}, {2, 100}, {3, 100}, {4, 44}, {5, 100}}));
    EXPECT_EQ(standings.robotTimer[4], kStart);
    // Finishes that come with a win after eight earlier ones belong to batch 8 + 1 = 9. Opponents
    // 1 and 2 get no batch, as they were at 100 before the refresh. Opponent 6 has a pace but no
    // points, so it is passed over.
    EXPECT_EQ(standings.finishBatch, (IntMap<int>{{3, 9}, {5, 9}}));
    EXPECT_FALSE(standings.RefreshHustleRobot(paces, {kStart.AddSeconds(6'000), 0, 9, true}, chance));
}

// Expected orders list ids, with 0 for the player. In "the player within a batch" the player
// finishes four minutes after opponent 1 yet comes first, because that key is looked at before the
// time. A missing entry counts differently by key: no batch ranks behind batch 30, while no time
// ranks ahead of a time of 5 minutes.
TEST(RaceRanking, OrdersByPointsThenBatchThenPlayerThenTime) {
    struct Case {
        const char* what;
        int playerPoints;
        IntMap<int> points, batches, minutes;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"level at the start", 0, {{1, 0}, {2, 0}}, {}, {}, {0, 1, 2}},
        {"points, then the player, then ids", 40, {{1, 40}, {2, 55}, {3, 40}}, {}, {}, {2, 0, 1, 3}},
        {"the earlier batch", 100, {{1, 100}, {2, 100}}, {{0, 9}, {1, 10}, {2, 8}}, {}, {2, 0, 1}},
        {"the player within a batch", 100, {{1, 100}}, {{0, 9}, {1, 9}}, {{0, 5}, {1, 1}}, {0, 1}},
        {"the earlier time", 99, {{1, 100}, {2, 100}}, {{1, 9}, {2, 9}}, {{1, 5}, {2, 1}}, {2, 1, 0}},
        {"no batch comes last", 100, {{1, 100}}, {{1, 30}}, {}, {1, 0}},
        {"no time comes first", 0, {{1, 100}, {2, 100}}, {{1, 9}, {2, 9}}, {{1, 5}}, {2, 1, 0}},
        {"a gap in the ids", 5, {{1, 3}, {4, 9}}, {}, {}, {4, 0, 1}},
    };
    for (const Case& c : cases) {
        RaceStandings standings = StandingsAt(c.points);
        standings.finishBatch = c.batches;
        for (const auto& [id, minutes] : c.minutes) standings.completeTime[id] = kStart.AddMinutes(minutes);
        PlayerInfo player;
        player.Id = kRacePlayerId;
        player.SetPoints(c.playerPoints);
        std::vector<int> order;
        for (const PlayerInfo& row : standings.Rank(player)) {
            EXPECT_EQ(row.RankIndex, std::ssize(order)) << c.what;
            order.push_back(row.Id);
        }
        EXPECT_EQ(order, c.order) << c.what;
    }
}

class RaceTest : public CoreTest {
protected:
    // The level index has to be set before the launch: at 5 the race is locked and Launch discards
    // a stored one, while 6 leaves it open.
    RaceTest() {
        StatusUtil::SetHighestClassicLevelIndex(6);
        Launch(kStart);
    }

    void Launch(DateTime now) {
        Restart();
        SetNow(now);
        TemplateService::Instance().Init();
        UserInfoManager::Instance().Init();
        Race().Init();
    }
    // The shift is the gap to the present reading, so calls can follow one another and move time
    // back as well as forward.
    static void SetNow(DateTime now) { Clock::ShiftWallClock(now - Clock::Now()); }
    static HustleManager& Race() { return HustleManager::Instance(); }

    /// Starts a race and takes it up again with the opponents at these points.
    void RaceAgainst(const IntMap<int>& points) {
        // The race must exist before its points are replaced, and the launch then makes Init take
        // them from the status.
        Race().StartHustle();
        StatusUtil::SetrobotScore(points);
        Launch(kStart);
    }

    /// A write replaces the file, so this changes with each.
    auto FileVersion() const {
        struct stat file{};
        stat((Folder() + "/status.json").c_str(), &file);
        return std::pair(file.st_ino, file.st_mtim.tv_nsec);
    }
};

// A race belongs to the day it started on. The one begun on the 3rd at 23:59 is still open at
// 0:10, and completing it then leaves the state at NotOpen, not Complete, because the 4th has had
// no start of its own.
TEST_F(RaceTest, OneRaceADayCountedByItsStart) {
    EXPECT_TRUE(Race().IsRaceTipDue());
    Race().SetHustDailyPop();
    EXPECT_FALSE(Race().IsRaceTipDue());
    Race().StartHustle();
    Race().HustleComplete();
    EXPECT_EQ(Race().GetHustleState(), HustleState::Complete);

    SetNow(DateTime::From(2026, 3, 3, 23, 59));
    EXPECT_TRUE(Race().IsRaceTipDue());
    Race().StartHustle();
    SetNow(DateTime::From(2026, 3, 4, 0, 10));
    EXPECT_EQ(Race().GetHustleState(), HustleState::Open);
    Race().HustleComplete();
    EXPECT_EQ(Race().GetHustleState(), HustleState::NotOpen);

    SetNow(DateTime::From(2026, 3, 1));
    EXPECT_FALSE(Race().IsHustleDailyPop());
}

// Opponent 4's timer is an hour old, so it finishes on time alone, before the win, in batch 8. The
// player's win then brings 95 + 10, capped at 100, and opponent 2, with no time due, finishes in
// answer to it; both get batch 9. The player is thus second, index 1: behind the earlier batch,
// ahead of opponent 2 in the shared one.
TEST_F(RaceTest, AFinishIsRankedByTheWinItFellIn) {
    RaceAgainst({{1, 0}, {2, 99}, {3, 0}, {4, 99}});
    StatusUtil::SetHustleLevel(8);
    StatusUtil::SetHustleScore(95);
    StatusUtil::SetrobotTimer({{1, kStart}, {2, kStart}, {3, kStart}, {4, kStart.AddMinutes(-60)}});
    Launch(kStart);
    Race().RefreshHustle(true);
    Race().RefreshHustlePlayer(10);
    EXPECT_EQ(StatusUtil::HustleScore(), 100);
    EXPECT_EQ(StatusUtil::HustleFinishBatch(), (IntMap<int>{{0, 9}, {2, 9}, {4, 8}}));
    EXPECT_EQ(Race().GetPlayerData().RankIndex, 1);
}

TEST_F(RaceTest, EachPlaceIsPaidOnceAsTheRaceEnds) {
    const std::pair<int, int> prizes[] = {{2, 2}, {1, 1}, {0, 1}, {0, 0}};
    for (int ahead = 0; ahead < 4; ++ahead) {
        RaceAgainst({{1, ahead > 0 ? 100 : 0}, {2, ahead > 1 ? 100 : 0}, {3, ahead > 2 ? 100 : 0}});
        // Batch 0 ranks the finishers ahead of the player, whose own finish falls in a later
        // batch, so the place index equals the number ahead.
        StatusUtil::SetHustleFinishBatch({{1, 0}, {2, 0}, {3, 0}});
        StatusUtil::SetHint(0);
        StatusUtil::SetShuffle(0);
        Launch(kStart);
        Race().RefreshHustlePlayer(100);
        Race().HustleComplete();
        // Completing again after a launch must pay nothing, so the fact of payment has to outlast
        // the manager.
        Launch(kStart);
        Race().HustleComplete();
        EXPECT_EQ(std::pair(StatusUtil::Hint(), StatusUtil::Shuffle()), prizes[ahead]) << ahead;
    }
}

// At 100 seconds no opponent has a level due, so the file must stay as it was; by 20 minutes at
// least one has stepped and the standings have to be stored.
TEST_F(RaceTest, ARefreshThatChangesNothingWritesNothing) {
    Race().StartHustle();
    const auto started = FileVersion();
    SetNow(kStart.AddSeconds(100));
    Race().RefreshHustle(false);
    EXPECT_EQ(FileVersion(), started);
    SetNow(kStart.AddMinutes(20));
    Race().RefreshHustle(false);
    EXPECT_NE(FileVersion(), started);
}

// A stored race with a fifth opponent is dropped at launch. One that was valid goes too once the
// level index falls to 5: the state turns to Lock at once, and after the next launch the stored
// points are gone.
TEST_F(RaceTest, AStoredRaceThatCannotBeIsDiscarded) {
    RaceAgainst({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    EXPECT_EQ(Race().GetHustleState(), HustleState::NotOpen);
    Race().StartHustle();
    StatusUtil::SetHighestClassicLevelIndex(5);
    EXPECT_EQ(Race().GetHustleState(), HustleState::Lock);
    Launch(kStart);
    EXPECT_FALSE(Race().IsInHustle());
    EXPECT_TRUE(StatusUtil::robotScore().empty());
}

// The single row is the player's own; even a day of waiting and a refresh bring no opponent in.
TEST_F(RaceTest, TheDeveloperOverrideLeavesThePlayerAlone) {
    StatusUtil::SetcheatHustleConfig("1,2,3,4");
    Race().StartHustle();
    SetNow(kStart.AddDays(1));
    Race().RefreshHustle(true);
    EXPECT_EQ(Race().GetHustleData().size(), 1u);
}

TEST_F(RaceTest, FaultyTablesStillGiveARace) {
    // Row 1 has a period of 0, from which no due levels can be counted, so that opponent is left
    // out and the race goes on with row 2.
    ShipOnly({{"Template/HustleTemplate.txt",
               "id|robotTimer|robotAddControl\r\nint|int|ints\r\n||\r\n1|0|1\r\n2|60|1\r\n"}});
    TemplateService::Instance().Init();
    Logger::TakeFaults();  // The other tables are missing.
    Race().Init();
    Race().StartHustle();
    Race().RefreshHustle(true);
    EXPECT_THAT(Logged(), HasSubstr("opponent 1 is left out"));
    const Ranking rows = Race().GetHustleData();
    ASSERT_EQ(rows.size(), 2u);
    // Opponent 2 comes first, so the refresh must have given it points: level with the player it
    // would rank second.
    EXPECT_EQ(std::tuple(rows[0].Id, rows[0].Name, rows[0].Flag), std::tuple(2, "", 1));
}

TEST_F(RaceTest, NamesFollowTheDateAndTheDefaultFlagIsNeverDrawn) {
    Race().StartHustle();
    const auto& names = TemplateService::Instance().GetPlayernameTemplate();
    // The sum is day 2 + month 3 + year 2026 + twice the opponent's id, 2037 here, so a name
    // depends only on date and id. The remainder by Count() - 2, plus 1, lands between rows 1 and
    // Count() - 2, which leaves out the first and last rows.
    EXPECT_EQ(StatusUtil::robotName()[3], names.At((2 + 3 + 2026 + 3 * 2) % (names.Count() - 2) + 1).name);
    // Roll 30 still gives row 0 and roll 31 goes on to row 2, so row 1 is jumped over; roll 40
    // gives 40 - 29 = 11.
    EXPECT_THAT((std::array{Flags::RowOfRoll(0), Flags::RowOfRoll(30), Flags::RowOfRoll(31), Flags::RowOfRoll(40)}),
                ElementsAre(0, 0, 2, 11));
}

using ProfileTest = RaceTest;

TEST_F(ProfileTest, CountsLoginDays) {
    // The columns are days since kStart, days in a row, longest run and total. A second launch on
    // day 2 changes nothing; the gap before day 4 puts the run back to 1, keeps the longest at 3
    // and still adds a day to the total.
    const std::array<int, 4> days[] = {{0, 1, 1, 1}, {1, 2, 2, 2}, {2, 3, 3, 3}, {2, 3, 3, 3}, {4, 1, 3, 4}};
    for (const auto& [day, inARow, longest, total] : days) {
        Launch(kStart.AddDays(day));
        const UserInfoData& data = UserInfoManager::Instance().GetUserInfoData();
        EXPECT_EQ(std::tuple(data.continuous_login_days, data.max_continuous_login_days, data.lt_login_days),
                  std::tuple(inARow, longest, total));
    }
}

TEST_F(ProfileTest, MakesUpANameOnceAndKeepsItsRecord) {
    const std::string name = UserInfoManager::Instance().PlayerName();
    EXPECT_THAT(name, testing::MatchesRegex("Mah_[0-9]{3}[13579][0-9]"));
    UserInfoManager::Instance().AddLtLvCount();
    Launch(kStart);
    EXPECT_EQ(UserInfoManager::Instance().PlayerName(), name);
    // Matching the start of the JSON fixes the order of its first two fields as well as their
    // values.
    EXPECT_THAT(StatusUtil::UserInfoData(), testing::StartsWith(R"({"max_lv":0,"lt_lv_count":1,)"));
    EXPECT_EQ(UserInfoManager::Instance().GetUserInfoData().first_login_version, "1.0.0");
}

// Text that is cut short, is no object or holds a wrong type must give the same record as a new
// one.
TEST_F(ProfileTest, AnUnreadableRecordStartsAnew) {
    for (const char* stored : {"", "{\"max_lv\":", "[1]", "null", R"({"max_lv":"nine"})"}) {
        EXPECT_EQ(UserInfoData::FromJson(stored).ToEventDic(), UserInfoData().ToEventDic()) << stored;
    }
}

}  // namespace
}  // namespace lantern
