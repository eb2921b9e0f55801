#pragma once

// What the race's and the league's ranking screens have in common, beside the list and the climb.

#include "engine/host/DateTime.h"
#include "engine/motion/Tween.h"

namespace lantern {

class TextBase;

struct RankingScreen {
    /// "2d 5h" or "0h 39m"; below one second, or when `over`, the word for the end, in pink.
    static void ShowTimeLeft(TextBase& text, TimeSpan left, bool over = false);
    /// Pops a medal in, with a wobble; `effect` is shown at the height of the pop.
    static Sequence PopMedal(SceneObject& medal, SceneObject& effect);
};

}  // namespace lantern
