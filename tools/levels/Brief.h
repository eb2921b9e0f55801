#pragma once

// The difficulty curve: what is asked of each level.

#include <string>

#include "board/rules/Ladder.h"

namespace lantern::levels {

/// A share of games won by a player who takes a random free pair, in percent.
struct WinShare {
    int least = 100;
    int most = 100;
};

struct Brief {
    std::string bundle;
    int number = 0;
    /// The layout should have about this many tiles, and must stay within the two bounds.
    int tiles = 0;
    int fewestTiles = 0;
    int mostTiles = 0;
    /// The point on the curve, and the band to settle for when a layout will not give it.
    WinShare wanted;
    WinShare tolerated;
    int faceDownTiles = 0;
    bool onePairPerFace = false;
    bool teachesMagic = false;
};

Brief BriefFor(LadderFile file);
Brief TutorialBrief(int number);

}  // namespace lantern::levels
