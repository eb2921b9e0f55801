/*
 * Moves the opponents through the race and puts all the racers in order. Load reads the maps from
 * the stored status, RefreshHustleRobot works out how many levels each opponent is due and plays
 * them through PlayLevels and AddPoints, Save writes back the maps that differ, and Rank turns
 * scores into rows. Points are capped at kRaceGoal, and reaching it records the finish. Opponents
 * take their turns in the order of `paces`, which matters when the podium fills partway through a
 * pass.
 */
#include "events/race/RaceStandings.h"

#include <algorithm>
#include <climits>
#include <tuple>
#include <utility>

#include "core/config/GameConfig.h"
#include "core/status/StatusBatch.h"
#include "core/status/StatusUtil.h"

namespace lantern {
namespace {

constexpr int kPodium = 3;
/// What each level of the third finisher's last run is worth to the opponents who were still to take their turn.
constexpr int kLastRunPoints = 7;

template <class Value>
Value ValueOr(const IntMap<Value>& map, int id, Value fallback) {
    const auto found = map.find(id);
    return found == map.end() ? fallback : found->second;
}

std::int64_t LevelsDue(const OpponentPace& pace, DateTime lastWin, const RaceMoment& moment) {
    // The player's win count picks the bonus: a fresh win with 1 earlier win adds `extraWins[1]`.
    // Wins beyond the end of the list add nothing.
    const bool answers =
        moment.playerJustWon && moment.playerWins >= 0 && moment.playerWins < std::ssize(pace.extraWins);
    // Only whole periods count: 25 minutes at a period of 10 make 2 levels. If the clock has been
    // set back the quotient can be negative, and is raised to 0.
    const std::int64_t byTime = std::max<std::int64_t>((moment.now - lastWin).ticks / pace.period.ticks, 0);
    return byTime + (answers ? pace.extraWins[moment.playerWins] : 0);
}

/// An opponent in front of the player plays worse than one who is not, which keeps the race close.
ComboGrade DrawGrade(bool leads, RandomSource& chance) {
    // Range leaves out its upper end, so either grade of a pair is equally likely.
    const bool better = chance.Range(0, 2) == 0;
    if (leads) return better ? ComboGrade::A : ComboGrade::B;
    return better ? ComboGrade::SPlus : ComboGrade::S;
}

}  // namespace

int RaceMoment::FinishBatch() const {
    // After 2 earlier wins, a new one makes the batch 3, while without a new one it stays 2.
    return std::max(0, playerWins + (playerJustWon ? 1 : 0));
}

RaceStandings RaceStandings::Load() {
    IntMap<int> scores = StatusUtil::robotScore();
    // An opponent's points on a damaged disk are still a place in the race.
    for (auto& [id, points] : scores) points = std::clamp(points, 0, kRaceGoal);
    return {std::move(scores),        StatusUtil::robotName(),          StatusUtil::robotFlag(),
            StatusUtil::robotTimer(), StatusUtil::HustleCompleteTime(), StatusUtil::HustleFinishBatch()};
}

void RaceStandings::Save() const {
    // Lives until the function returns, so that all the writes below fall within its scope.
    const StatusBatch batch;
    const RaceStandings stored = Load();
    if (robotScore != stored.robotScore) StatusUtil::SetrobotScore(robotScore);
    if (robotName != stored.robotName) StatusUtil::SetrobotName(robotName);
    if (robotFlag != stored.robotFlag) StatusUtil::SetrobotFlag(robotFlag);
    if (robotTimer != stored.robotTimer) StatusUtil::SetrobotTimer(robotTimer);
    if (completeTime != stored.completeTime) StatusUtil::SetHustleCompleteTime(completeTime);
    if (finishBatch != stored.finishBatch) StatusUtil::SetHustleFinishBatch(finishBatch);
}

bool RaceStandings::PodiumIsFull() const {
    return std::ranges::count_if(robotScore, [](const auto& entry) { return entry.second >= kRaceGoal; }) >= kPodium;
}

bool RaceStandings::RefreshHustleRobot(const std::vector<OpponentPace>& paces, const RaceMoment& moment,
                                       RandomSource& chance) {
    if (PodiumIsFull()) return false;
    bool changed = false;
    int lastRun = 0;
    for (const OpponentPace& pace : paces) {
        // An opponent with no score entry is read as finished, so only those already in
        // `robotScore` take a turn.
        if (ValueOr(robotScore, pace.id, kRaceGoal) >= kRaceGoal) continue;
        // Reached once an earlier opponent in this pass has filled the podium. If that one's run
        // took 2 levels, each unfinished opponent after it gets 14 points in place of its own
        // levels, and its timer is left alone. `changed` is already true by then.
        if (lastRun > 0) {
            AddPoints(pace.id, kLastRunPoints * lastRun, moment);
            continue;
        }
        // An opponent without a timer starts its clock now, so time gives it no levels on this
        // turn, though the player's win still can. An existing entry is kept.
        const DateTime lastWin = robotTimer.try_emplace(pace.id, moment.now).first->second;
        const int played = PlayLevels(pace.id, LevelsDue(pace, lastWin, moment), moment, chance);
        if (PodiumIsFull()) lastRun = played;
        changed |= played > 0;
    }
    return changed;
}

int RaceStandings::PlayLevels(int id, std::int64_t levels, const RaceMoment& moment, RandomSource& chance) {
    int played = 0;
    for (; played < levels && robotScore[id] < kRaceGoal; ++played) {
        // Compared afresh for each level, so an opponent that passes the player midway draws from
        // the lower pair from then on. Equal points do not count as leading.
        const ComboGrade grade = DrawGrade(robotScore[id] > moment.playerPoints, chance);
        AddPoints(id, GameConfig::HustleGradeReward.at(grade), moment);
        // The clock restarts at now, so part of a period is not carried over: of 25 minutes at a
        // period of 10, the last 5 are dropped.
        robotTimer[id] = moment.now;
    }
    return played;
}

void RaceStandings::AddPoints(int id, int points, const RaceMoment& moment) {
    // The cap makes the equality test below enough: 95 plus 14 gives exactly 100.
    robotScore[id] = std::min(robotScore[id] + points, kRaceGoal);
    if (robotScore[id] == kRaceGoal) RecordFinish(id, moment.now, moment.FinishBatch());
}

void RaceStandings::RecordFinish(int id, DateTime time, int batch) {
    // `try_emplace` leaves an existing entry alone, so a repeated call cannot move a finish to a
    // later time or batch.
    completeTime.try_emplace(id, time);
    finishBatch.try_emplace(id, batch);
}

int RaceStandings::FinishBatchOf(int id) const {
    return ValueOr(finishBatch, id, INT_MAX);
}

Ranking RaceStandings::Rank(PlayerInfo player) const {
    Ranking rows{std::move(player)};
    for (const auto& [id, points] : robotScore) {
        // The player's row came in as the argument, and an entry under that id must not add a
        // second one.
        if (id <= kRacePlayerId) continue;
        PlayerInfo& row = rows.emplace_back();
        row.Id = id;
        row.Name = ValueOr(robotName, id, {});
        row.Flag = ValueOr(robotFlag, id, GameConfig::HustleDefaultFlagIndex);
        row.SetPoints(points);
    }
    // Finishers go by the win during which they finished; the player takes every tie.
    std::ranges::sort(rows, {}, [this](const PlayerInfo& row) {
        const bool finished = row.Points() == kRaceGoal;
        // Compared from left to right, smaller first. Negated points put the highest score on top,
        // and `false` sorts before `true`, which favours the player. Of two finishers with batches
        // 2 and 3, batch 2 goes first; within a batch the earlier time decides. Racers still
        // running get the same batch and time, so between opponents with equal points the lower id
        // wins.
        return std::tuple(-row.Points(), finished ? FinishBatchOf(row.Id) : 0, !row.IsPlayer(),
                          finished ? ValueOr(completeTime, row.Id, {}) : DateTime(), row.Id);
    });
    for (int place = 0; PlayerInfo & row : rows) row.RankIndex = place++;
    return rows;
}

}  // namespace lantern
