#pragma once

// Draws many levels on one picture, to judge them by eye.

#include <filesystem>
#include <vector>

#include "levels/Dealer.h"

namespace lantern::levels {

/// Writes a PNG of `count` levels of the ladder from index `first` on. Each is fitted and placed as the game does it,
/// tinted by layer, and captioned with its number, shape, tile count and share of random wins.
void DrawContactSheet(const std::vector<Level>& levels, int first, int count, const std::filesystem::path& png);

}  // namespace lantern::levels
