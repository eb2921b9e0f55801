#pragma once

// Makes all the levels from the drawings.

#include <vector>

#include "levels/Dealer.h"
#include "levels/Drawing.h"

namespace lantern::levels {

/// The tutorial, easy, normal and hard levels, each by number. The work is spread over all cores; the result does not
/// depend on how many there are.
std::vector<Level> MakeLevels(const Drawings& drawings);

/// The level of `levels` that is played at an index of the classic ladder.
const Level& LevelAt(const std::vector<Level>& levels, int levelIndex);

}  // namespace lantern::levels
