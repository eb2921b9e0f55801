/*
 * Reads the robots' set-up and works out their scores. `ParseAll` splits the text and keeps what
 * `Parse` accepts; the two score methods rely on its checks, as they divide by `Time` and by the
 * number of levels. Sums are made in 64 bits and clamped to the range of an int.
 */
#include "events/collection/EventRobots.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/util/StringUtil.h"
#include "engine/host/Logger.h"

namespace lantern {
namespace {

int Add(int score, std::int64_t points) {
    return static_cast<int>(std::clamp<std::int64_t>(score + points, INT_MIN, INT_MAX));
}

}  // namespace

std::optional<EventRobotConfig> EventRobotConfig::Parse(std::string_view line) {
    std::vector<int> numbers;
    for (const std::string_view field : StringUtil::Split(line, "|")) {
        const std::optional<int> number = StringUtil::ParseInt(field);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    // The size is checked first, so that the second number exists. "7|600|3|1|2" gives robot 7,
    // 600 seconds and the levels 3, 1, 2.
    if (numbers.size() < 3 || numbers[1] <= 0) return std::nullopt;
    return EventRobotConfig{numbers[0], numbers[1], {numbers.begin() + 2, numbers.end()}};
}

std::map<int, EventRobotConfig> EventRobotConfig::ParseAll(std::string_view text) {
    std::map<int, EventRobotConfig> configs;
    for (const std::string_view line : StringUtil::Split(text, "\n")) {
        if (StringUtil::Trim(line).empty()) break;
        if (const auto config = Parse(line)) {
            configs[config->BotIdx] = *config;
        } else {
            Logger::Error("A line of the robot set-up is skipped: \"{}\"", StringUtil::Trim(line));
        }
    }
    return configs;
}

int EventRobotConfig::AfterTime(int score, TimeSpan elapsed) const {
    // Whole steps only: 1,500 seconds at 600 a step make 2 steps and 4 points. A negative time
    // leaves the score alone.
    const std::int64_t steps = elapsed.ticks / TimeSpan::kTicksPerSecond / Time;
    return steps < 1 ? score : Add(score, RobotArgsConfig::TimerAddScore * steps);
}

int EventRobotConfig::AfterLevel(int score, int playerScore, size_t placeInCycle) const {
    // A robot at 150 facing a player at 200 is close, so a level worth 3 adds 36; at a distance of
    // exactly 100 it adds 30.
    const bool close = std::abs(std::int64_t{score} - playerScore) < RobotArgsConfig::Difference;
    const std::int64_t factor = close ? RobotArgsConfig::LessRange : RobotArgsConfig::GreaterEqualRange;
    return Add(score, factor * Levels[placeInCycle % Levels.size()]);
}

}  // namespace lantern
