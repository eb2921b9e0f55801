#pragma once

namespace lantern {

class EventDic;

/// What the analytics hear of a level.
struct LevelReport {
    /// The parameters that say which level an event happened in.
    static EventDic CurrentLevel();

    static void Start();
    static void Restart();
    static void Loss();
    /// A classic win that has been counted, with the milestones it reaches.
    static void Win(double seconds);
};

}  // namespace lantern
