#pragma once

#include <string>
#include <vector>

#include "core/status/StatusTypes.h"
#include "engine/host/Random.h"
#include "events/ranking/PlayerInfo.h"

namespace lantern {

/// The points that finish the race.
constexpr int kRaceGoal = 100;
/// The player's id among the racers.
constexpr int kRacePlayerId = 0;

/// How fast one opponent plays.
struct OpponentPace {
    int id = 0;
    /// The time it takes over a level of its own; never zero.
    TimeSpan period;
    /// The levels it wins on top at the player's first win, second win, and so on.
    std::vector<int> extraWins;
};

/// What the opponents react to when they take their turn.
struct RaceMoment {
    DateTime now;
    int playerPoints = 0;
    /// The player's wins in this race, without one that has only just happened.
    int playerWins = 0;
    bool playerJustWon = false;

    /// The number of the player's win during which anyone who finishes now has finished.
    int FinishBatch() const;
};

/// Where the opponents stand and who has finished, by id, with the rules that move and order them.
struct RaceStandings {
    IntMap<int> robotScore;
    IntMap<std::string> robotName;
    IntMap<int> robotFlag;
    /// When each last won a level.
    IntMap<DateTime> robotTimer;
    /// These two also hold the player.
    IntMap<DateTime> completeTime;
    IntMap<int> finishBatch;

    static RaceStandings Load();
    /// Writes the maps that differ from the stored ones.
    void Save() const;

    /// Whether the opponents have taken all the places that win a prize.
    bool PodiumIsFull() const;
    /// Lets each opponent win the levels that are due. False when nothing has changed.
    bool RefreshHustleRobot(const std::vector<OpponentPace>& paces, const RaceMoment& moment, RandomSource& chance);
    /// Keeps the first finish of each racer.
    void RecordFinish(int id, DateTime time, int batch);
    /// The largest number for a racer who has not finished.
    int FinishBatchOf(int id) const;
    /// The opponents and `player`, each with its place.
    Ranking Rank(PlayerInfo player) const;

private:
    /// Stops at the goal, and tells how many levels it took.
    int PlayLevels(int id, std::int64_t levels, const RaceMoment& moment, RandomSource& chance);
    void AddPoints(int id, int points, const RaceMoment& moment);
};

}  // namespace lantern
