#pragma once

// Which tiles of a classic level turn magic at the deal.

#include <span>
#include <vector>

#include "board/rules/Chance.h"

namespace lantern {

/// Magic tiles appear from this level index on, and this level teaches them.
inline constexpr int kFirstMagicLevelIndex = 3;

/// The level's values, given in file order, with whole groups replaced by the magic face until 12 or more tiles have
/// turned: first the groups of fewer than four tiles in random order, then the others as they first occur. Fixed faces
/// never change, and neither do the levels before kFirstMagicLevelIndex.
std::vector<int> WithMagicTiles(std::span<const int> values, int levelIndex, const Chance& chance);

}  // namespace lantern
