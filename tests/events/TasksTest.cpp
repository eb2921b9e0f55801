/*
 * Checks the daily task from the weighted draw to the stored count, and beside it the coin burst
 * and the achievements. The Tasks fixture drives TaskManager by sending events on the Bus and
 * reads the outcome from StatusUtil. Tables are loaded before a manager's Init, except where their
 * absence is the subject, and a restart followed by Start makes the manager judge what was stored.
 * A count of -1 means that no task runs, while 0 or more belongs to one under way.
 */
#include <limits>
#include <numeric>
#include <set>

#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "engine/host/Bus.h"
#include "engine/host/Random.h"
#include "events/rewards/AchievementManager.h"
#include "events/rewards/CoinBurst.h"
#include "events/tasks/TaskDraw.h"
#include "events/tasks/TaskManager.h"
#include "events/tasks/TaskType.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

using Event = GEvent_UpdateDailyTask;

TEST(TaskDraw, FollowsTheWeightsOutsideThePreviousFamily) {
    // Id, type, level, target, weight.
    const std::vector<DailytaskTemplate> rows{{0, 1, 2, 3, 10}, {1, 2, 2, 3, 10}, {2, 4, 2, 3, 20},
                                              {3, 5, 2, 3, 0},  {4, 6, 2, 3, 20}, {5, 7, 2, 3, 40}};
    // Each case pairs the previous type with the weights still open to the draw. They show the
    // families: 1 alone, 2 to 4 together, 5 with 6, and 7 alone; 0 and 9 rule nothing out. After
    // type 3, rows 1 and 2 drop out, which leaves 10 + 20 + 40 = 70, so row 5 should come up in 40
    // / 70, about 57%, of the draws.
    const std::pair<int, std::array<double, 6>> cases[] = {
        {0, {10, 10, 20, 0, 20, 40}}, {1, {0, 10, 20, 0, 20, 40}}, {3, {10, 0, 0, 0, 20, 40}},
        {5, {10, 10, 20, 0, 0, 40}},  {7, {10, 10, 20, 0, 20, 0}}, {9, {10, 10, 20, 0, 20, 40}},
    };
    constexpr int kDraws = 20'000;
    RandomSource random;
    for (const auto& [previousType, weights] : cases) {
        std::array<double, 6> drawn{};
        // The id serves as the index into the tally, so the ids must run from 0 to 5; at() throws
        // on a stray one.
        for (int i = 0; i < kDraws; ++i) ++drawn.at(DrawTask(rows, previousType, random)->id);
        const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
        for (std::size_t id = 0; id < rows.size(); ++id) {
            // A weight of 0 has no tolerance, so a single such draw fails. Elsewhere 0.015 is over
            // four standard deviations for 20,000 draws (at most about 0.0035), so chance alone
            // hardly breaks it.
            EXPECT_NEAR(drawn[id] / kDraws, weights[id] / total, weights[id] == 0 ? 0 : 0.015)
                << "row " << id << " after type " << previousType;
        }
    }
    EXPECT_FALSE(DrawTask({}, 0, random));
    EXPECT_FALSE(DrawTask(std::span(rows).subspan(1, 3), 2, random)) << "only kin and a row without a chance";
}

class Tasks : public CoreTest {
protected:
    Tasks() {
        StatusUtil::SetHighestClassicLevelIndex(6);
        Start();
    }

    static void Start() {
        TemplateService::Instance().Init();
        TaskManager::Instance().Init();
    }

    // Writes the first table row of this type straight into the status, so no draw is involved.
    // The type must be in the table, since the result of find is dereferenced.
    static void Begin(int taskType) {
        const auto& table = TemplateService::Instance().GetDailytaskTemplate();
        StatusUtil::SetcurTaskCfgId(std::ranges::find(table, taskType, &DailytaskTemplate::taskType)->id);
        StatusUtil::SetcurTaskNum(0);
    }

    static constexpr Event kWin{.levelComplete = 1};
};

// Counts are held back until the level is won: the task stays at 0 through play, then the win adds
// what was gathered, such as 7 pairs for type 1. Types 5 and 6 go by the win's rank, A and S, and
// type 7 by the win itself. The second, bare win adds to type 7 alone, which shows that the
// gathered numbers were used up.
TEST_F(Tasks, EachTypeCountsItsOwnEventsAndAWinCreditsThemOnce) {
    // The level has 1 power-up, 7 pairs, and combos of 12, 16 and 20 three times, twice and once.
    const Event play[] = {{.useProp = 1}, {.pair = 7}, {.combo12 = 3}, {.combo16 = 2}, {.combo20 = 1}};
    const Event winA{.levelComplete = 1, .rankA = 1};
    const Event winS{.levelComplete = 1, .rankS = 1, .rankA = 1};
    const std::tuple<int, Event, int> cases[] = {{1, kWin, 7}, {2, kWin, 3}, {3, winS, 2}, {4, kWin, 1}, {5, kWin, 0},
                                                 {5, winA, 1}, {6, winA, 0}, {6, winS, 1}, {7, kWin, 1}};
    for (const auto& [type, win, count] : cases) {
        SCOPED_TRACE(type);
        Begin(type);
        for (const Event& event : play) Bus::Send(event);
        EXPECT_EQ(StatusUtil::curTaskNum(), 0);
        Bus::Send(win);
        EXPECT_EQ(StatusUtil::curTaskNum(), count);
        Bus::Send(kWin);
        EXPECT_EQ(StatusUtil::curTaskNum(), count + (type == 7));
    }
}

TEST_F(Tasks, TheFirstEventAfterTheUnlockStartsALargeTaskAndCountsForIt) {
    StatusUtil::SetHighestClassicLevelIndex(5);
    Bus::Send(kWin);
    EXPECT_EQ(StatusUtil::curTaskNum(), -1);

    StatusUtil::SetHighestClassicLevelIndex(6);
    std::set<int> faces;
    for (int round = 0, previousType = 0; round < 100; ++round) {
        // Setting -1 drops the task, so the next win draws a new one and counts for it at once: 1
        // for type 7, and 0 for the others, since kWin carries nothing else.
        StatusUtil::SetcurTaskNum(-1);
        Bus::Send(kWin);
        const DailytaskTemplate& task = *TaskManager::Instance().GetCurTaskCfg();
        EXPECT_EQ(task.taskLevel, 2);
        // The exchange hands back the old type while storing the new one for the next round. The
        // initial 0 is in no family, so the first round accepts whatever is drawn.
        EXPECT_FALSE(SameTaskFamily(task.taskType, std::exchange(previousType, task.taskType)));
        EXPECT_EQ(StatusUtil::curTaskNum(), task.taskType == 7);
        // 100 rounds of 10 make 1,000 draws, enough to meet all 29 faces with near certainty,
        // which the exact size and ends below rely on.
        for (int i = 0; i < 10; ++i) faces.insert(TaskManager::Instance().GetRandomTileValue());
    }
    EXPECT_EQ(StatusUtil::curTaskStartLevel(), 6);
    EXPECT_EQ(std::tuple(faces.size(), *faces.begin(), *faces.rbegin()), std::tuple(29u, 1, 29));
}

TEST_F(Tasks, ATaskThatHasLeftTheTableIsForgotten) {
    // Id 999 is not in the table, so id, count and index must go back to their idle values
    // together.
    StatusUtil::SetcurTaskCfgId(999);
    StatusUtil::SetcurTaskNum(2);
    StatusUtil::SetcurTaskIndex(4);
    Restart();
    Start();
    EXPECT_EQ(std::tuple(StatusUtil::curTaskCfgId(), StatusUtil::curTaskNum(), StatusUtil::curTaskIndex()),
              std::tuple(0, -1, 0));
}

TEST_F(Tasks, AMatchTaskForAFaceThatNoTileShowsAsksForAnotherAndKeepsItsCount) {
    Begin(static_cast<int>(TaskType::MatchCard));
    StatusUtil::SetcurTaskNum(2);
    // These faces lie below 1 or above SouthWind, the ends of the accepted range. Only the face is
    // replaced; the progress of 2 has to last through all four restarts.
    for (const int face : {0, -1, std::numeric_limits<int>::max(), 1000}) {
        StatusUtil::SetcurTaskMatchCardId(face);
        Restart();
        Start();
        EXPECT_THAT(StatusUtil::curTaskMatchCardId(),
                    testing::AllOf(testing::Ge(1), testing::Le(static_cast<int>(GEnum::TileValue::SouthWind))))
            << face;
        EXPECT_EQ(StatusUtil::curTaskNum(), 2);
    }
}

TEST_F(Tasks, WithNothingToDrawNoTaskStarts) {
    // Init runs without loaded tables after this restart, so the win finds no row to draw.
    Restart();
    TaskManager::Instance().Init();
    Bus::Send(kWin);
    EXPECT_EQ(StatusUtil::curTaskNum(), -1);
    EXPECT_FALSE(TaskManager::Instance().IsTaskComplete());
}

using CoinBurst = CoreTest;

TEST_F(CoinBurst, ShowsEachOfAFewCoinsAndAHandfulOfMany) {
    // Up to 25 coins are shown one for one, and a negative amount shows none. The larger cases
    // vary from 25 up to one less than the coins, 29 for 30, or to 39 for 400. With 500 draws,
    // both ends of even that range of 15 values turn up almost surely.
    const std::array<int, 3> cases[] = {{-5, 0, 0}, {1, 1, 1}, {25, 25, 25}, {30, 25, 29}, {400, 25, 39}};
    for (const auto& [coins, least, most] : cases) {
        std::set<int> counts;
        for (int i = 0; i < 500; ++i) counts.insert(BurstCoinCount(coins));
        EXPECT_EQ(std::pair(*counts.begin(), *counts.rbegin()), std::pair(least, most)) << coins;
    }
}

class Achievements : public CoreTest {
protected:
    using enum AchievementManager::AchievementType;

    static AchievementManager& Start() {
        TemplateService::Instance().Init();
        AchievementManager::Instance().Init();
        return AchievementManager::Instance();
    }
};

TEST_F(Achievements, EveryThresholdPassedIsDatedOnceAndOutlastsARestart) {
    // The start time is set before Restart so that the new run begins on that day.
    options.now = DateTime::From(2026, 3, 2, 12);
    Restart();
    EXPECT_EQ(Start().Achievement(Complete, 10), 10);

    options.now = DateTime::From(2026, 3, 9, 12);
    Restart();
    AchievementManager& achievements = Start();
    EXPECT_EQ(achievements.Achievement(Complete, 0), 10);
    achievements.Achievement(Complete, 20);
    std::vector<std::string> dates;
    for (int level = 1; level <= 4; ++level) dates.push_back(achievements.AchievementUnlockDate(Complete, level));
    // Levels 1 and 2 were passed with the first 10 and keep that date after more is added a week
    // later. Level 3 gets the later date, and level 4 is not reached, so it has none.
    EXPECT_THAT(dates, testing::ElementsAre("2026-03-02", "2026-03-02", "2026-03-09", ""));
    EXPECT_EQ(achievements.AchievementLevel(Complete), 3);
    EXPECT_EQ(achievements.AchievementLevel(RichMan), 0);
    EXPECT_EQ(achievements.AchievementLevel(None), -1);
}

TEST_F(Achievements, TheCallbackRunsOnlyWhenThereIsNothingToShow) {
    AchievementManager& achievements = Start();
    const auto goesOn = [&](const std::vector<AchievementManager::AchievementType>& kinds) {
        bool called = false;
        achievements.ShowAchievement([&] { called = true; }, kinds);
        return called;
    };
    // The four calls below share one state, so their order matters. An empty list sets no limit on
    // the kind, so the first call has RichMan to show, while a list of Complete alone finds
    // nothing and goes on. The last call repeats the first, but by then nothing is left.
    achievements.Achievement(RichMan, 600);
    EXPECT_FALSE(goesOn({}));
    EXPECT_TRUE(goesOn({Complete}));
    EXPECT_FALSE(goesOn({Complete, RichMan}));
    EXPECT_TRUE(goesOn({}));
}

}  // namespace
}  // namespace lantern
