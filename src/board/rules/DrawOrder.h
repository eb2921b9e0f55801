#pragma once

// Which tile is drawn over which.

#include <vector>

#include "board/rules/TilePos.h"

namespace lantern {

/// Back to front: layer by layer, and within a layer along the diagonal from top left to bottom right, so that each
/// tile hides the thick edges of those before it.
std::vector<TilePos> CustomSort(TilePositions positions);

/// One thing to draw: the tile at a position, or its shadow.
struct BoardPiece {
    TilePos pos;
    bool isShadow = false;

    bool operator==(const BoardPiece&) const = default;
};

/// Tiles and shadows back to front; an item's index is its child index in the tile container. A layer's shadows fall
/// on all lower layers and lie under its own tiles.
std::vector<BoardPiece> DrawOrder(TilePositions positions);

/// The order in which a dropped tile tries the tiles under it: negative when `a` lies higher, 0 on the same layer.
constexpr int CompareHigherFirst(TilePos a, TilePos b) {
    if (a.z == b.z) return 0;
    return a.z > b.z ? -1 : 1;
}

}  // namespace lantern
