/*
 * Keeps the event's ranking, its robots and its prizes. The timer's start callback resets the
 * scores, draws the robots and ranks everyone; later the robots gain points for time and for
 * levels, and `EndEvent` awards the prize and advances the event index. Scores live both in memory
 * and in storage: the player's in the status values, the robots' in the database. The ranking
 * holds pointers to the rows, so it must be rebuilt after the robots are replaced, while a mere
 * change of score needs only a new sort.
 */
#include "events/collection/EventCollectionManger.h"

#include <algorithm>

#include "core/GEvents.h"
#include "core/config/GameConfig.h"
#include "core/database/SqliteService.h"
#include "core/lifecycle/GStaticArgs.h"
#include "core/status/StatusBatch.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "core/timers/ActivityTimerManager.h"
#include "core/util/StringUtil.h"
#include "engine/host/Bus.h"
#include "engine/host/Clock.h"
#include "engine/host/Logger.h"
#include "engine/host/Random.h"
#include "engine/resources/Resources.h"
#include "events/profile/UserInfoManager.h"
#include "services/analytics/AnalyticService.h"

namespace lantern {
namespace {

constexpr const char* kRobotsConfigFile = "Config/RobotsConfig.txt";

GameTimer& EventTimer() {
    return ActivityTimerManager::Instance().GetGameTimer(GameConfig::EventTimerName);
}

DateTime EndTime() {
    return StatusUtil::EventStartTime() + GameConfig::EventTotalTime;
}

/// Into [0, count), whatever a stored number holds.
int Wrap(std::int64_t index, int count) {
    // The remainder keeps the sign of the index, so the count is added and the remainder taken
    // again: -1 with a count of 5 gives 4. A count of zero gives 0 instead of a division by zero.
    return count > 0 ? static_cast<int>((index % count + count) % count) : 0;
}

// Robots take consecutive names from a stored starting index, so the same id finds the same name
// after a restart and names need not be saved. With 200 names and a starting index of 199, robot 1
// gets row 1 and robot 2 gets row 2. The sum is made in 64 bits so that a large stored index
// cannot overflow.
std::string RobotName(int id) {
    const auto& names = TemplateService::Instance().GetPlayernameTemplate();
    const PlayernameTemplate* row = names.Find(Wrap(std::int64_t{StatusUtil::RobotNameIdx()} + id, names.Count()) + 1);
    return row ? row->name : "";
}

/// Never empty.
std::vector<int> RobotFlags() {
    std::vector<int> ids;
    for (const FlagTemplate& flag : TemplateService::Instance().GetFlagTemplate()) {
        if (flag.enable == 1 && flag.id >= 1) ids.push_back(flag.id);
    }
    // `DrawRobots` picks from this list by a random index, which needs at least one entry.
    if (ids.empty()) ids.push_back(GameConfig::HustleDefaultFlagIndex);
    return ids;
}

void AnnounceTileFaces() {
    Bus::Send(GEvent_Theme_Change_Current{GEnum::Prop::TileValueTheme});
}

}  // namespace

// Ids settle ties, so the order is the same at every sort. The player's id is 0, which puts the
// player ahead of robots with an equal score.
int EventCollectionManger::PlayerInfo::CompareTo(const PlayerInfo& other) const {
    if (Score != other.Score) return Score > other.Score ? -1 : 1;
    return (Id > other.Id) - (Id < other.Id);
}

void EventCollectionManger::Init() {
    // Cleared before the timer is set up, because the timer is given this flag: an event stored as
    // running is not resumed from it.
    StatusUtil::SetIsEventOn(false);
    LoadRobotsConfig();
    EventTimer().InitTimer(StatusUtil::EventStartTime(), StatusUtil::IsEventOn(), GameConfig::EventTotalTime,
                           [this](GameTimer&) { OnEventStart(); }, {}, {});
    if (StatusUtil::IsEventOn()) LoadStoredEvent();
}

void EventCollectionManger::LoadRobotsConfig() {
    const auto text = Resources::HasFile(kRobotsConfigFile) ? Resources::LoadFile(kRobotsConfigFile) : std::nullopt;
    if (!text) Logger::Error("The robot set-up \"{}\" cannot be read", kRobotsConfigFile);
    // Without a readable file the text is empty. Robots that have no set-up keep their scores in
    // `UpdateRobotsScore`.
    _robotsConfig = EventRobotConfig::ParseAll(text.value_or(""));
}

void EventCollectionManger::LoadStoredEvent() {
    const std::vector<RobotDbData> rows = SqliteService::Instance().SelectAllData<RobotDbData>();
    _robotPlayers.clear();
    for (const RobotDbData& row : rows) {
        _robotPlayers.push_back({.Id = row.Id, .Name = RobotName(row.Id), .Score = row.Score, .FlagId = row.FlagId});
    }
    // Follows the loop, since clearing and refilling `_robotPlayers` leaves the old pointers in
    // the ranking invalid.
    RankEveryone();
}

// The player's score is reset in the status and in the cached row, which does not read the status
// again. The robots must be drawn before they are ranked and saved, and the tile faces are
// announced only after the batch has closed.
void EventCollectionManger::OnEventStart() {
    {
        const StatusBatch batch;
        StatusUtil::SetEventLevelComplete(0);
        StatusUtil::SetSelfPlayerScore(0);
        StatusUtil::SetEventStartTime(Clock::Now());
        StatusUtil::SetEventPanelShowTime(Clock::Now());
        SelfInfo().Score = 0;
        ForgetCurrentSkin();
        DrawRobots();
        RankEveryone();
        SaveRobotScoreToDb();
        StatusUtil::SetIsEventOn(true);
    }
    AnnounceTileFaces();
}

void EventCollectionManger::DrawRobots() {
    const std::vector<int> flags = RobotFlags();
    // Chosen before the loop, because `RobotName` reads it for each robot.
    StatusUtil::SetRobotNameIdx(Random::Range(0, TemplateService::Instance().GetPlayernameTemplate().Count()));
    _robotPlayers.clear();
    for (int id = 1; id <= GameConfig::EventCollectionRobotCnt; ++id) {
        const int flag = flags[Random::Range(0, static_cast<int>(flags.size()))];
        _robotPlayers.push_back({.Id = id, .Name = RobotName(id), .FlagId = flag});
    }
    for (PlayerInfo& robot : _robotPlayers) {
        // With the bounds 4 and 9 the draw gives 4 to 8, so robots start with an even score from 8
        // to 16.
        robot.Score = 2 * Random::Range(RobotArgsConfig::InitConfig[0], RobotArgsConfig::InitConfig[1]);
    }
}

bool EventCollectionManger::ActivityEnded() const {
    return EventTimer().TimerEndFlag();
}

void EventCollectionManger::RefreshEventTimer() {
    EventTimer().RefreshTimer();
}

TimeSpan EventCollectionManger::GetEventTimeLeft() const {
    return ActivityEnded() ? TimeSpan() : EndTime() - Clock::Now();
}

// Seconds are dropped: with 30 seconds left the text is "0h 0m". Less than a second, or a negative
// time when the timer has not yet been refreshed, gives "0d 0h".
std::string EventCollectionManger::GetEventTimeLeftString() const {
    const TimeSpan left = GetEventTimeLeft();
    if (left.TotalDays() >= 1) return StringUtil::Format("{0}d {1}h", left.Days(), left.Hours());
    if (left.TotalSeconds() >= 1) return StringUtil::Format("{0}h {1}m", left.Hours(), left.Minutes());
    return "0d 0h";
}

// The score is read from the status only when the row is first made, so later changes must be
// written to both places. The name and flag are fetched at every call.
EventCollectionManger::PlayerInfo& EventCollectionManger::SelfInfo() {
    if (!_selfInfo) _selfInfo = PlayerInfo{.Name = "", .Score = StatusUtil::SelfPlayerScore()};
    _selfInfo->FlagId = StatusUtil::HustleFlagId();
    _selfInfo->Name = UserInfoManager::Instance().PlayerName();
    return *_selfInfo;
}

bool EventCollectionManger::IsTopTen() {
    const int rank = SelfInfo().RankIdx;
    // A row that has not been ranked yet has rank 0 and must not count as a winner.
    return rank >= 1 && rank <= kLastPrizeRank;
}

void EventCollectionManger::RankEveryone() {
    _eventTotalPlayers = {&SelfInfo()};
    for (PlayerInfo& robot : _robotPlayers) _eventTotalPlayers.push_back(&robot);
    UpdateRankIdx();
}

// Equal scores do not share a rank: 20, 20 and 16 become ranks 1, 2 and 3. The player's rank is
// also stored, so the status follows each sort.
void EventCollectionManger::UpdateRankIdx() {
    std::ranges::sort(_eventTotalPlayers,
                      [](const PlayerInfo* a, const PlayerInfo* b) { return a->CompareTo(*b) < 0; });
    int rank = 0;
    for (PlayerInfo* player : _eventTotalPlayers) player->RankIdx = ++rank;
    StatusUtil::SetSelfPlayerRankIdx(SelfInfo().RankIdx);
}

void EventCollectionManger::UpdateRobotsScore(bool isLevelComplete, bool refreshRank) {
    // Time after the event's end earns nothing. The moment of the last showing is not moved here;
    // the caller must do that afterwards, or the same time is credited again.
    const TimeSpan elapsed = std::min(Clock::Now(), EndTime()) - StatusUtil::EventPanelShowTime();
    const size_t place = PlaceInLevelCycle();
    bool changed = false;
    for (PlayerInfo& robot : _robotPlayers) {
        const auto config = _robotsConfig.find(robot.Id);
        if (config == _robotsConfig.end()) continue;
        int score = config->second.AfterTime(robot.Score, elapsed);
        // The answer to a level builds on the score that already includes the timed points, so
        // those can decide which factor applies.
        if (isLevelComplete) score = config->second.AfterLevel(score, StatusUtil::SelfPlayerScore(), place);
        changed |= score != robot.Score;
        robot.Score = score;
    }
    if (changed) SaveRobotScoreToDb();
    if (refreshRank) UpdateRankIdx();
}

size_t EventCollectionManger::PlaceInLevelCycle() const {
    if (_robotsConfig.empty()) return 0;
    // The first robot's list sets the length of the cycle for all.
    const auto first = _robotsConfig.contains(1) ? _robotsConfig.find(1) : _robotsConfig.begin();
    // With five entries in the list and seven levels won, the place is 2. `AfterLevel` wraps it
    // again for a robot whose own list is shorter.
    return Wrap(StatusUtil::EventLevelComplete(), static_cast<int>(first->second.Levels.size()));
}

void EventCollectionManger::GameCompleteUpdateRanks() {
    SelfInfo().Score = StatusUtil::SelfPlayerScore();
    UpdateRankIdx();
}

void EventCollectionManger::SaveRobotScoreToDb() const {
    std::vector<RobotDbData> rows;
    for (const PlayerInfo& robot : _robotPlayers) rows.push_back({robot.Id, robot.FlagId, robot.Score});
    SqliteService::Instance().InsertOrReplaceDataAll(rows);
}

Task EventCollectionManger::CheckEvenStateAsync(UIController* controller) {
    co_await CheckNewEventAsync(controller);
    // Cleared only once the check has finished, so code that runs during it still sees the first
    // entry.
    GStaticArgs::Instance().IsFirstEnterCheckEvent = false;
}

void EventCollectionManger::CheatSetEventStartDate(DateTime date) {
    StatusUtil::SetEventStartTime(date);
    // The timer is given the date as well, because `EndTime` works from the stored one.
    EventTimer().SetStartDate(date);
    RefreshEventTimer();
}

void EventCollectionManger::CheatSetEventEndDate(DateTime date) {
    StatusUtil::SetLastEventFinishTime(date);
}

void EventCollectionManger::CheatSetEventScore(int score) {
    SelfInfo().Score = score;
    StatusUtil::SetSelfPlayerScore(score);
}

// The index is read once at the start, so the award and the report name the event that is ending
// even though the stored index moves on. The rank is the one from the last sort; nothing is ranked
// again here. The closing is announced after the batch, when the new state is in place.
void EventCollectionManger::EndEvent() {
    const int eventIdx = StatusUtil::CurEventIdx();
    {
        // One write, so that no quit can leave the prize given and its event still current.
        const StatusBatch batch;
        StatusUtil::SetLastEventFinishTime(Clock::Now());
        StatusUtil::SetIsEventOn(false);
        ForgetCurrentSkin();
        if (IsTopTen()) AwardSkin(eventIdx);
        AnnounceTileFaces();
        ReportEnd(eventIdx);
        StatusUtil::SetCurEventIdx(eventIdx + 1);
    }
    Bus::Send(EventStateChange(EventState::Closed));
}

void EventCollectionManger::AwardSkin(int eventIdx) {
    std::vector<int> won = StatusUtil::EventCollectSkins();
    // The event's index is stored, not the skin's id; `GetObtainEvSkinDatas` translates it through
    // `SkinIdOf`. Its cached list is dropped below so that the next call includes this prize.
    won.push_back(eventIdx);
    StatusUtil::SetEventCollectSkins(won);
    _cacheEvSkinDatas.reset();
    AnalyticService::Instance().LogEvent(GAnalyticKey::magic_get,
                                         {{GAnalyticKey::Param_co_event_no, SkinIdOf(eventIdx)},
                                          {GAnalyticKey::Param_co_magic_lv_num, StatusUtil::CurrentClassicLevelIndex()},
                                          {GAnalyticKey::Param_co_magic_num, static_cast<int>(won.size())}});
}

void EventCollectionManger::ReportEnd(int eventIdx) {
    AnalyticService::Instance().LogEvent(GAnalyticKey::co_event_end,
                                         {{GAnalyticKey::Param_co_event_id, eventIdx},
                                          {GAnalyticKey::Param_co_event_no, SkinIdOf(eventIdx)},
                                          {GAnalyticKey::Param_co_rank_score, SelfInfo().Score},
                                          {GAnalyticKey::Param_co_rank_lv_num, StatusUtil::EventLevelComplete()},
                                          {GAnalyticKey::Param_co_rank_num, SelfInfo().RankIdx},
                                          {GAnalyticKey::Param_if_co_magic_get, IsTopTen()},
                                          {GAnalyticKey::Param_co_magic_using, 0}});
}

int EventCollectionManger::SkinIdOf(int eventIdx) {
    const auto& events = TemplateService::Instance().GetEventTemplate();
    const EventTemplate* row = events.Find(eventIdx);
    // An index with no row of its own is wrapped by the number of rows: with 10 rows, event 12
    // looks for row 2.
    if (!row) row = events.Find(Wrap(eventIdx, events.Count()));
    return row ? row->skinId : 0;
}

const std::optional<EvSkinData>& EventCollectionManger::GetCurEvSkinData() {
    // An empty result is not remembered, so the lookup is repeated at the next call.
    if (!curCacheEvSkinData) curCacheEvSkinData = GetCacheCurEvSkinData();
    return curCacheEvSkinData;
}

const std::optional<EvSkinData>& EventCollectionManger::GetCurBigEvSkinData() {
    if (!curBigCacheEvSkinData) curBigCacheEvSkinData = GetCacheBigCurEvSkinData();
    return curBigCacheEvSkinData;
}

// The result refers to the cache, which `AwardSkin` destroys, so it must not be held across the
// end of an event.
const std::vector<EvSkinData>& EventCollectionManger::GetObtainEvSkinDatas() {
    if (_cacheEvSkinDatas) return *_cacheEvSkinDatas;
    std::vector<EvSkinData>& skins = _cacheEvSkinDatas.emplace();
    const std::vector<int> won = StatusUtil::EventCollectSkins();
    for (auto event = won.rbegin(); event != won.rend(); ++event) skins.push_back({SkinIdOf(*event), {}});
    return skins;
}

void EventCollectionManger::ForgetCurrentSkin() {
    curCacheEvSkinData.reset();
    curBigCacheEvSkinData.reset();
}

}  // namespace lantern
