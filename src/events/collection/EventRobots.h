#pragma once

// How the collection event's computer opponents are set up and how their scores grow.

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/host/DateTime.h"

namespace lantern {

struct RobotArgsConfig {
    /// A robot starts with twice a number drawn from [first, second).
    static constexpr int InitConfig[] = {4, 9};
    static constexpr int TimerAddScore = 2;
    /// A robot nearer to the player than `Difference` answers a won level with the larger factor.
    static constexpr int Difference = 100;
    static constexpr int LessRange = 12;
    static constexpr int GreaterEqualRange = 10;
};

/// The pace of one robot: a line "BotIdx|Time|L1|L2|..." of the robot set-up.
struct EventRobotConfig {
    int BotIdx = 0;
    /// Seconds per timed step.
    int Time = 0;
    /// What it makes of each level that the player wins, in a cycle.
    std::vector<int> Levels;

    /// Nothing unless the line is all whole numbers, with a positive time and at least one level.
    static std::optional<EventRobotConfig> Parse(std::string_view line);
    /// By robot id, up to the first empty line. A later line replaces an earlier one; a bad one is logged and skipped.
    static std::map<int, EventRobotConfig> ParseAll(std::string_view text);

    /// The score after the whole steps in `elapsed`.
    int AfterTime(int score, TimeSpan elapsed) const;
    /// The score after answering the level at that place in the cycle.
    int AfterLevel(int score, int playerScore, size_t placeInCycle) const;
};

}  // namespace lantern
