/*
 * Runs the race from two stores: the player's score, level and on/off switch live in `StatusUtil`,
 * the opponents' points and the finishers in `_standings`. `Init` hands its callbacks to the
 * shared race timer, so it comes before any start or refresh. A start goes through the timer to
 * `OnHustleStart`, a refresh to `OnHustleRefresh`, which moves the opponents up to the present.
 * Won levels enter through `RefreshHustlePlayer`, and `HustleComplete` closes the race and pays.
 */
#include "events/race/HustleManager.h"

#include <algorithm>
#include <utility>

#include "board/items/ItemManager.h"
#include "core/status/StatusBatch.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "core/timers/ActivityTimerManager.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeTool.h"
#include "engine/host/Clock.h"
#include "engine/host/Logger.h"
#include "engine/resources/Resources.h"
#include "events/profile/Flags.h"
#include "events/profile/UserInfoManager.h"
#include "events/ranking/OpponentName.h"
#include "services/analytics/AnalyticService.h"

namespace lantern {
namespace {

constexpr size_t kMostOpponents = 4;

GameTimer& RaceTimer() {
    return ActivityTimerManager::Instance().GetGameTimer(GameConfig::HustleTimerName);
}

bool IsUnlocked() {
    return StatusUtil::HighestClassicLevelIndex() >= GameConfig::HustleUnlockLevelIndex;
}

// A part that is not a number counts as 0 instead of being dropped, so later parts keep their
// positions: "2,x,1" gives 2, 0, 1.
OpponentPace PaceOf(const HustleTemplate& row) {
    OpponentPace pace{row.id, TimeSpan::FromSeconds(row.robotTimer), {}};
    for (const std::string_view wins : StringUtil::Split(row.robotAddControl, ",")) {
        pace.extraWins.push_back(StringUtil::ParseInt(wins).value_or(0));
    }
    return pace;
}

/// The table's opponents; none while the developer override has a part for each of them.
std::vector<OpponentPace> ReadOpponents() {
    const auto& table = TemplateService::Instance().GetHustleTemplate();
    const std::string cheat = StatusUtil::cheatHustleConfig();
    // The override applies when it has as many parts as the table has rows: with three rows,
    // "5,5,5" leaves no opponents, while "5,5" changes nothing.
    if (!cheat.empty() && std::ssize(StringUtil::Split(cheat, ",")) == table.Count()) return {};
    std::vector<OpponentPace> paces;
    for (const HustleTemplate& row : table) {
        if (row.robotTimer > 0) {
            paces.push_back(PaceOf(row));
        } else {
            Logger::Error("Race opponent {} is left out: its robotTimer must be positive", row.id);
        }
    }
    return paces;
}

}  // namespace

void HustleManager::Init() {
    _standings = RaceStandings::Load();
    if (IsInHustle() && (!IsUnlocked() || _standings.robotScore.size() > kMostOpponents)) ResetRace();
    Flags::InitFlag();
    // Filled before the timer's refresh below, which needs the paces to move a running race on
    // through the time the game was closed.
    _paces = ReadOpponents();
    RaceTimer()
        .InitTimer(
            StatusUtil::HustleStartTime(), !IsInHustle(), GameConfig::HustleTotalTime,
            [this](GameTimer&) { OnHustleStart(); }, [this](GameTimer&) { OnHustleRefresh(); }, {})
        .RefreshTimer();
}

void HustleManager::ResetRace() {
    const StatusBatch batch;
    StatusUtil::SetHustleFlagId(StatusConfig::HustleFlagId());
    StatusUtil::SetHustleStartTime(StatusConfig::HustleStartTime());
    StatusUtil::SetHustlePopTime(StatusConfig::HustlePopTime());
    StatusUtil::SetHustleOn(false);
    StatusUtil::SetHustleScore(0);
    StatusUtil::SetHustleLevel(0);
    StatusUtil::SetIsTutorialHustle(false);
    StatusUtil::SetcheatHustleConfig("");
    // Emptied along with the player's entries, because a podium left full would keep
    // `CheckHustleComplete` true.
    _standings = {};
    _standings.Save();
}

// The order of the tests matters: a locked player gets `Lock` even with a race running, and a
// running race is `Open` whichever day it began. After that the day of the start counts: a race
// begun at 23:50 and closed at 00:10 gives `NotOpen`, so another can start at once.
HustleState HustleManager::GetHustleState() const {
    if (!IsUnlocked()) return HustleState::Lock;
    if (IsInHustle()) return HustleState::Open;
    const bool racedToday = TimeTool::IsSameDay(StatusUtil::HustleStartTime(), Clock::Now());
    return racedToday ? HustleState::Complete : HustleState::NotOpen;
}

bool HustleManager::IsInHustle() const {
    return StatusUtil::HustleOn();
}

bool HustleManager::IsHustleDailyPop() const {
    return StatusUtil::HustlePopTime().Date() < Clock::Now().Date();
}

void HustleManager::SetHustDailyPop() {
    StatusUtil::SetHustlePopTime(Clock::Now());
}

TimeSpan HustleManager::TimeLeft() {
    return StatusUtil::HustleStartTime() + GameConfig::HustleTotalTime - Clock::Now();
}

TimeSpan HustleManager::TimeToNextRace() {
    return TimeSpan::FromDays(1) - Clock::Now().TimeOfDay();
}

void HustleManager::StartHustle() {
    RaceTimer().StartTimer();
    AnalyticService::Instance().LogEvent(GAnalyticKey::race_start);
}

void HustleManager::OnHustleStart() {
    const DateTime now = Clock::Now();
    const StatusBatch batch;
    StatusUtil::SetHustleStartTime(now);
    StatusUtil::SetHustleOn(true);
    StatusUtil::SetHustleScore(0);
    StatusUtil::SetHustleLevel(0);
    _standings = {};
    for (const OpponentPace& opponent : ReadOpponents()) {
        _standings.robotScore[opponent.id] = 0;
        _standings.robotName[opponent.id] = OpponentName(opponent.id, now);
        _standings.robotFlag[opponent.id] = Flags::GetRobotFlag();
        _standings.robotTimer[opponent.id] = now;
    }
    _standings.Save();
}

// A decided race is not refreshed, which freezes the opponents where they stood. The test is
// repeated because the refresh itself may fill the podium.
void HustleManager::RefreshHustle(bool playerComplete) {
    if (!CheckHustleComplete()) {
        _playerComplete = playerComplete;
        RaceTimer().RefreshTimer();
    }
    if (CheckHustleComplete()) RaceTimer().EndOfTimer();
}

void HustleManager::OnHustleRefresh() {
    // The flag is cleared as it is read, so a won level is answered by a single refresh.
    const RaceMoment moment = Moment(std::exchange(_playerComplete, false));
    // The race's screens refresh every frame, so only a change may reach the disk.
    if (IsInHustle() && _standings.RefreshHustleRobot(_paces, moment, Random::Source())) _standings.Save();
}

RaceMoment HustleManager::Moment(bool playerComplete) {
    return {Clock::Now(), StatusUtil::HustleScore(), StatusUtil::HustleLevel(), playerComplete};
}

void HustleManager::RefreshHustlePlayer(int score) {
    const StatusBatch batch;
    // Summed in 64 bits so that a large `score` cannot overflow: 95 points plus 10 make 105,
    // stored as 100 and counted as a finish. Score and level are written before the finish is
    // recorded, because `GetCurrentFinishBatch` reads both.
    const std::int64_t points = std::int64_t{StatusUtil::HustleScore()} + score;
    StatusUtil::SetHustleScore(static_cast<int>(std::clamp<std::int64_t>(points, 0, kRaceGoal)));
    StatusUtil::SetHustleLevel(StatusUtil::HustleLevel() + 1);
    if (points < kRaceGoal) return;
    _standings.RecordFinish(kRacePlayerId, Clock::Now(), GetCurrentFinishBatch(false));
    _standings.Save();
}

// Looks at the results and not at the on/off switch, so it stays true after the race has closed,
// until a start or a reset clears them.
bool HustleManager::CheckHustleComplete() const {
    return StatusUtil::HustleScore() >= kRaceGoal || _standings.PodiumIsFull();
}

void HustleManager::HustleComplete() {
    // The switch guards the prize: it goes off in the same batch that adds the items, so a second
    // call returns here.
    if (!IsInHustle()) return;
    const int rankIndex = GetPlayerData().RankIndex;
    const StatusBatch batch;
    StatusUtil::SetHustleOn(false);
    AnalyticService::Instance().LogEvent(
        GAnalyticKey::race_end,
        {{GAnalyticKey::Param_RaceEnd_LvNum, StatusUtil::HustleLevel()},
         {GAnalyticKey::Param_RaceEnd_EndTime, (Clock::Now() - StatusUtil::HustleStartTime()).Minutes()},
         {GAnalyticKey::Param_RaceEnd_EndRank, rankIndex + 1}});
    const GameConfig::ItemCounts prize = RewardFor(rankIndex);
    if (CheckHustleComplete() && !prize.empty()) ItemManager::Instance().AddItemCount(prize, "rv_1");
}

Ranking HustleManager::GetHustleData() const {
    PlayerInfo player;
    player.Id = kRacePlayerId;
    player.Name = UserInfoManager::Instance().PlayerName();
    player.Flag = StatusUtil::HustleFlagId();
    player.SetPoints(StatusUtil::HustleScore());
    return _standings.Rank(std::move(player));
}

int HustleManager::PointsFor(ComboGrade grade) {
    const auto entry = GameConfig::HustleGradeReward.find(grade);
    return entry == GameConfig::HustleGradeReward.end() ? 0 : entry->second;
}

// A key covers the places after the previous key up to itself: with keys 0 and 2, places 1 and 2
// share the second entry, and place 3 gets nothing.
GameConfig::ItemCounts HustleManager::RewardFor(int rankIndex) {
    const auto entry = GameConfig::HustleReward.lower_bound(rankIndex);
    return entry == GameConfig::HustleReward.end() ? GameConfig::ItemCounts() : entry->second;
}

SpriteRef HustleManager::HustleSprite() {
    return Resources::LoadSprite("atlas_rank/img_ranks_medal");
}

void HustleManager::CheatAddTime(int minutes) {
    StatusUtil::SetHustleStartTime(StatusUtil::HustleStartTime().AddMinutes(-static_cast<double>(minutes)));
}

}  // namespace lantern
