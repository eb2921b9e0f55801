#pragma once

// The rows of the opponent-score database. Each type names its table and lists its fields in column order.

#include <array>
#include <span>

namespace lantern {

/// A table of integer columns, the first of them the primary key.
struct DbTable {
    const char* name;
    std::span<const char* const> columns;
};

/// A trophy-league opponent's trophies.
struct PlayerDbData {
    int Id = 0;
    int Score = 0;

    static constexpr const char* kColumns[] = {"Id", "Score"};
    static constexpr DbTable kTable{"PlayerDbData", kColumns};
    auto Fields() { return std::array{&Id, &Score}; }
    bool operator==(const PlayerDbData&) const = default;
};

/// A collection-event opponent's flag and score.
struct RobotDbData {
    int Id = 0;
    int FlagId = 0;
    int Score = 0;

    static constexpr const char* kColumns[] = {"Id", "FlagId", "Score"};
    static constexpr DbTable kTable{"RobotDbData", kColumns};
    auto Fields() { return std::array{&Id, &FlagId, &Score}; }
    bool operator==(const RobotDbData&) const = default;
};

}  // namespace lantern
