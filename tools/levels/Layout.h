#pragma once

// A level's tiles before they have values, and the standard that every shipped level is held to.

#include <string>
#include <vector>

#include "board/rules/TilePos.h"

namespace lantern::levels {

inline constexpr int kLargestCoordinate = 15;
inline constexpr int kMostLayers = 5;

struct Layout {
    std::string shape;
    /// In drawing order, so that equal layouts compare equal.
    std::vector<TilePos> tiles;

    int TileCount() const { return static_cast<int>(tiles.size()); }
};

/// Moves the tiles so that the smallest x and y are 1, and puts them in drawing order.
Layout MakeLayout(std::string shape, std::vector<TilePos> tiles);

/// Whether any two tiles of one layer overlap.
bool HasOverlap(TilePositions tiles);

/// Whether all four quarters of the tile lie on tiles of the layer directly below.
bool IsSupported(TilePositions tiles, TilePos tile);

/// Whether the tiles look the same in a mirror or upside down.
bool IsSymmetric(TilePositions tiles);

/// Throws std::runtime_error, naming the shape, when the layout is too large, overlaps, overhangs or has an odd tile.
void CheckLayout(const Layout& layout);

}  // namespace lantern::levels
