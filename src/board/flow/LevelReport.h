#pragma once

namespace lantern {

/// What the analytics hear of a level.
struct LevelReport {
    static void Start();
    static void Restart();
    static void Loss();
    static void Undo();
    /// A classic win that has been counted, with the milestones it reaches.
    static void Win(double seconds);
};

}  // namespace lantern
