#pragma once

// What the race's and the league's ranking screens have in common, beside the list and the climb.

#include "engine/host/DateTime.h"
#include "engine/motion/Tween.h"

namespace lantern {

class TextBase;
class UIPanel;

struct RankingScreen {
    /// "2d 5h" or "0h 39m"; below one second, or when `over`, the word for the end, in pink.
    static void ShowTimeLeft(TextBase& text, TimeSpan left, bool over = false);
    /// Pops the button in, gives input back on the way, and has it breathe when it has waited a while.
    static void RevealButton(UIPanel& panel, SceneObject& button);
    /// Pops a medal in, with a wobble; `effect` is shown at the height of the pop.
    static Sequence PopMedal(SceneObject& medal, SceneObject& effect);
    /// Shows or hides the game screen's top bar, if that screen is open.
    static void ShowTopGroup(bool show);
    /// Reports that the player goes on to the next level.
    static void LogNextClicked();
};

}  // namespace lantern
