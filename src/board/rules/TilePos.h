#pragma once

#include <compare>
#include <span>

namespace lantern {

/// A place on the board. x and y count half tiles, so neighbours lie 2 apart; y grows upwards; z is the layer.
struct TilePos {
    int x = 0;
    int y = 0;
    int z = 0;

    auto operator<=>(const TilePos&) const = default;
};

/// A snapshot of the places that hold a tile.
using TilePositions = std::span<const TilePos>;

}  // namespace lantern
