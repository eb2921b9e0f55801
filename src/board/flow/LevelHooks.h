#pragma once

#include <functional>

#include "engine/host/RunInstance.h"
#include "engine/host/Signal.h"

namespace lantern {

/// What the level flow has to tell the floors above it. The app connects these before start-up.
struct LevelHooks {
    static LevelHooks& Instance() { return RunInstance<LevelHooks>(); }

    /// A classic level starts, or any level restarts: the profile counts an attempt.
    Signal<> AttemptStarted;
    /// A classic level has become current: the profile notes this number of the highest level, counted from 1.
    Signal<int> HighestLevelSet;
    /// A level is won but not yet counted: a running race brings its opponents up to date.
    Signal<> LevelWinning;
    /// The win is counted: the collection event scores this many magic tiles.
    Signal<int> LevelWon;
    /// A level is left, won or not: the daily task forgets the progress it has not credited.
    Signal<> LevelLeft;

    /// The player's place in the collection event, which the report of a win carries.
    std::function<int()> CollectionRank = [] { return -1; };
};

}  // namespace lantern
