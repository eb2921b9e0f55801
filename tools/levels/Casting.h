#pragma once

// Decides which layout each normal and hard level gets.

#include <map>
#include <vector>

#include "board/rules/Ladder.h"
#include "levels/Layout.h"

namespace lantern::levels {

/// Gives every normal and hard file a layout of about the size its brief asks for. No layout is used twice, the shapes
/// take turns, and levels that are played close together have different shapes. Throws when the shapes run out.
std::map<LadderFile, Layout> CastLadder(std::vector<std::vector<Layout>> layoutsByShape);

}  // namespace lantern::levels
