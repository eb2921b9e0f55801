#pragma once

#include "board/flow/LevelScreens.h"

namespace lantern {

class UIPanel;

/// The ways out of the events' screens: home, or on to a level.
struct Exits {
    /// Opens home. Once that covers everything, the game screen and `from` close, and `onCovered` runs.
    static void GoHome(UIPanel& from, BackHomeWay way, Action onCovered = {});
    /// Goes home to introduce the race, if the player has just earned it. False, with nothing done, at any other time.
    static bool TryRaceTutorial(UIPanel& from);
    /// Leaves the board and deals the player's current level. False when there is none to deal.
    static bool StartCurrentLevel();
    /// Reports that the player goes on after a win.
    static void LogNextClicked();
};

}  // namespace lantern
