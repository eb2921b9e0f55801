/*
 * Plays the collection event through its life: start, growth of the robots' scores, ranking, end,
 * reward and return from the database. Boot brings up the services, Start opens the event through
 * its timer, and Score sets the player's points and ranks everyone anew. Time is simulated by
 * shifting the wall clock or moving the event's start date. The services are singletons, so cases
 * within one test build on the state left by the previous case.
 */
#include <set>

#include "core/GEvents.h"
#include "core/database/SqliteService.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "core/timers/ActivityTimerManager.h"
#include "engine/host/Bus.h"
#include "events/collection/EventCollectionManger.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Row = EventCollectionManger::PlayerInfo;

class CollectionEvent : public CoreTest {
protected:
    static EventCollectionManger& Event() { return EventCollectionManger::Instance(); }

    static void Boot(bool withTables = true) {
        if (withTables) TemplateService::Instance().Init();
        SqliteService::Instance().Init();
        Event().Init();
    }
    static void Start() { ActivityTimerManager::Instance().StartTimer(GameConfig::EventTimerName); }
    /// An event with that robot set-up, and with no table at all.
    void StartWith(const std::string& robots) {
        // The robot file has to be in place before Boot, because the event reads it while it is
        // set up.
        ShipOnly({{"Config/RobotsConfig.txt", robots}});
        Boot(/*withTables=*/false);
        Start();
    }
    static void Score(int score) {
        Event().CheatSetEventScore(score);
        Event().UpdateRankIdx();
    }

    // The id must belong to a player in the list, as the found position is read at once.
    static int ScoreOf(int id) { return (*std::ranges::find(Event().GetAllPlayer(), id, &Row::Id))->Score; }
    static auto Standings() {
        // Holds copies of the values, not the row pointers, so the standings can be compared after
        // a restart has replaced the rows.
        std::vector<std::tuple<int, int, std::string, int, int>> rows;
        for (const Row* row : Event().GetAllPlayer()) {
            rows.emplace_back(row->RankIdx, row->Id, row->Name, row->Score, row->FlagId);
        }
        return rows;
    }
};

TEST_F(CollectionEvent, RanksAHundredPlayersAndComesBackFromTheDatabaseButNeverByItself) {
    Boot();
    Start();
    std::set<int> scores;
    for (const Row* row : Event().GetAllPlayer()) {
        scores.insert(row->Score);
        EXPECT_NE(row->Name, "");
        // Robots have ids above 0. The player is left out, since the flag there is not drawn from
        // the enabled ones.
        if (row->Id > 0) EXPECT_EQ(TemplateService::Instance().GetFlagTemplate().At(row->FlagId).enable, 1);
    }
    EXPECT_THAT(scores, ElementsAre(0, 8, 10, 12, 14, 16));
    EXPECT_EQ(Event().SelfInfo().RankIdx, 100);
    Score(16);
    EXPECT_EQ(StatusUtil::SelfPlayerRankIdx(), 1) << "the player takes every tie";

    Clock::ShiftWallClock(TimeSpan::FromDays(3));
    Event().UpdateRobotsScore(/*isLevelComplete=*/false, /*refreshRank=*/true);
    const auto standings = Standings();
    EXPECT_GT(Event().SelfInfo().RankIdx, 10);
    // Higher scores come first and equal ones go by the lower id, which is what lets the player
    // win ties against the robots.
    EXPECT_TRUE(std::ranges::is_sorted(Event().GetAllPlayer(), {},
                                       [](const Row* row) { return std::pair(-row->Score, row->Id); }));
    EXPECT_EQ(Event().GetEventState(), EventState::Closed);

    Restart();
    Boot();
    EXPECT_FALSE(StatusUtil::IsEventOn());
    EXPECT_TRUE(Event().GetAllPlayer().empty());
    // Booting alone leaves the list empty; the stored rows return on this call, with the same
    // ranks, names, scores and flags.
    Event().LoadStoredEvent();
    EXPECT_EQ(Standings(), standings);
}

TEST_F(CollectionEvent, RobotsGrowByWholeStepsUntilTheEndAndAnswerLevels) {
    constexpr int kDay = 24 * 60;
    struct Case {
        const char* what;
        int shownAtMinute, nowAtMinute;
        bool level;
        int levelsDone, playerLead, gain;
    };
    // The robot's line sets a step of 600 seconds, worth 2 points here, and level entries 1 and 3
    // that are used in turn. 19 minutes hold one whole step, and a day holds 144, so 288 points.
    // With 3 levels done the turn is at entry 3 again. Entry 1 gives 12 while the gap is below
    // 100, and entry 3 gives 30 from 100 on.
    const Case cases[] = {
        {"short of a step", 0, 9, false, 0, 0, 0},
        {"19 minutes", 0, 19, false, 0, 0, 2},
        {"the clock set back", 60, 0, false, 0, 0, 0},
        {"only the day before the end", 6 * kDay, 10 * kDay, false, 0, 0, 288},
        {"last shown after the end", 8 * kDay, 10 * kDay, false, 0, 0, 0},
        {"a level, 99 behind", 0, 0, true, 0, 99, 12},
        {"a level, 100 behind", 0, 0, true, 1, 100, 30},
        {"a level, 100 ahead, in the second cycle", 0, 0, true, 3, -100, 30},
        {"a step that brings it within 100", 0, 10, true, 0, 101, 14},
    };
    StartWith("1|600|1|3\n");
    for (const Case& c : cases) {
        const int before = ScoreOf(1);
        // Moves the start and not the clock, so that now falls on the wanted minute of the event.
        const DateTime start = Clock::Now().AddMinutes(-c.nowAtMinute);
        Event().CheatSetEventStartDate(start);
        StatusUtil::SetEventPanelShowTime(start.AddMinutes(c.shownAtMinute));
        StatusUtil::SetEventLevelComplete(c.levelsDone);
        // The lead is set against the robot's score before the update. In the last case the time
        // step adds 2 first, the gap falls from 101 to 99, and the level then gives 12: 14 in all.
        Event().CheatSetEventScore(before + c.playerLead);
        Event().UpdateRobotsScore(c.level, /*refreshRank=*/true);
        EXPECT_EQ(ScoreOf(1) - before, c.gain) << c.what;
        // The new score must already be stored, not just held in memory.
        EXPECT_EQ(SqliteService::Instance().SelectAllData<RobotDbData>().at(0).Score, ScoreOf(1)) << c.what;
    }
}

TEST_F(CollectionEvent, SkipsWhatIsWrongWithTheRobotSetUp) {
    StartWith("1|60|0|0|0\r\n2|0|1\r\n3|60\r\n4|x|1\r\n5|1|9\r\n5|30|1\r\n\r\n6|60|1\r\n");
    std::vector<int> gains;
    // Starts from the negative score, so adding the later one leaves the gain.
    for (int id = 1; id <= 6; ++id) gains.push_back(-ScoreOf(id));
    StatusUtil::SetEventLevelComplete(2);
    Clock::ShiftWallClock(TimeSpan::FromMinutes(1));
    Event().UpdateRobotsScore(/*isLevelComplete=*/true, /*refreshRank=*/true);
    for (int id = 1; id <= 6; ++id) gains[id - 1] += ScoreOf(id);
    // Robot 5 has two lines and the later one counts: two steps of 30 s give 4, and the level
    // gives 12. Robot 1 gains by time alone, as its level entries are 0. The line for 6 stands
    // after an empty one and has no effect.
    EXPECT_THAT(gains, ElementsAre(2, 0, 0, 0, 4 + 12, 0));
    for (const char* line : {"\"2|0|1\"", "\"3|60\"", "\"4|x|1\""}) EXPECT_THAT(Logged(), HasSubstr(line));
}

TEST_F(CollectionEvent, RunsFromStartToEndWithoutAnyContent) {
    ShipOnly({{"nothing", ""}});
    Boot(/*withTables=*/false);
    EXPECT_THAT(Logged(), HasSubstr("RobotsConfig"));
    Start();
    Event().UpdateRobotsScore(/*isLevelComplete=*/true, /*refreshRank=*/true);
    Score(20);
    Event().EndEvent();
    EXPECT_EQ(Event().GetAllPlayer().size(), 100u);
    // Without a table the won skin is still listed, with a default entry of id 0.
    EXPECT_EQ(Event().GetObtainEvSkinDatas().at(0).Id, 0);
}

TEST_F(CollectionEvent, OnlyTheTopTenWinTheSkinAndTheEventsStartOver) {
    Boot();
    Event().EndEvent();
    EXPECT_TRUE(Event().GetObtainEvSkinDatas().empty()) << "a player without a rank is not in the top ten";

    int closed = 0;
    // Registered after the first EndEvent, so the count covers the three rounds of the loop.
    Bus::Register<EventStateChange>(Owner::Run(), [&](const auto& e) { closed += e.State == EventState::Closed; });
    const int events = TemplateService::Instance().GetEventTemplate().Count();
    for (const auto& [eventIdx, rank] : {std::pair{1, 10}, {2, 11}, {events + 3, 1}}) {
        StatusUtil::SetCurEventIdx(eventIdx);
        Start();
        // Robots 1 to rank - 1 get 50 and the others 0, so the player's 30 lands exactly on the
        // wanted rank.
        for (Row* row : Event().GetAllPlayer()) row->Score = row->Id < rank ? 50 : 0;
        Score(30);
        ASSERT_EQ(Event().SelfInfo().RankIdx, rank);
        Event().EndEvent();
        EXPECT_EQ(StatusUtil::CurEventIdx(), eventIdx + 1);
        EXPECT_FALSE(StatusUtil::IsEventOn());
    }
    EXPECT_EQ(closed, 3);
    // Rank 11 wins nothing, so event 2 is absent. The index keeps counting past the end of the
    // table, and the skins are still found for it.
    EXPECT_THAT(StatusUtil::EventCollectSkins(), ElementsAre(1, events + 3));
    EXPECT_THAT(Event().GetObtainEvSkinDatas(),
                ElementsAre(testing::Field(&EvSkinData::Id, 4), testing::Field(&EvSkinData::Id, 2)));
}

TEST_F(CollectionEvent, TellsTheTimeLeft) {
    Boot();
    const std::pair<double, const char*> cases[] = {
        {27 * 3600 + 1200, "1d 3h"}, {5 * 3600 + 420, "5h 7m"}, {30, "0h 0m"}, {0.5, "0d 0h"}, {-90'000, "0d 0h"}};
    for (const auto& [seconds, text] : cases) {
        // Puts the end of the event exactly that many seconds from now.
        Event().CheatSetEventStartDate(Clock::Now().AddSeconds(seconds) - GameConfig::EventTotalTime);
        // From a day on the text gives days and hours, below that hours and minutes. Half a second
        // already reads like an event that is over, although ActivityEnded is still false.
        EXPECT_EQ(Event().GetEventTimeLeftString(), text);
        EXPECT_EQ(Event().ActivityEnded(), seconds < 0);
    }
}

}  // namespace
}  // namespace lantern
