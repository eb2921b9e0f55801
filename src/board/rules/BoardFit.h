#pragma once

// How large the tiles are and where they lie in the tile container, in layout units around its centre.

#include <glm/vec2.hpp>

#include "board/rules/TilePos.h"

namespace lantern {

/// The board's extent in half tiles: the largest x and y, each plus one.
glm::ivec2 GridCounts(TilePositions positions);

/// The position with the smallest x; of several, the highest, and of those the first. The origin when there is none.
TilePos GetLeftestPos(TilePositions positions);

/// The tile size at which a board of `counts` fills `area`, found in steps of 2 % from the template's 180 x 220.
/// Higher layers lean to the left, so the leftmost tile's layer asks for room. An area too small for any tile gives a
/// tiny size, never zero.
glm::vec2 FitTileSize(glm::ivec2 counts, int leftmostLayer, glm::vec2 area);

/// Whether the board, once fitted, lies on the board area of any screen: it needs room for at most 24 tiles either
/// way, and the centre of each tile, shifted by its layer, lies inside the room that the fit makes for the board. The
/// fit scales a board as a whole, so the answer is the same on every screen.
bool FitsTheBoardArea(TilePositions positions);

/// A tile's place before its layer's offset. Tiles are drawn slightly towards the middle, so that their edges overlap.
glm::vec2 PlaceTile(TilePos pos, glm::ivec2 counts, glm::vec2 tileSize);

/// How far each layer is shifted against the one below.
glm::vec2 LayerOffset(glm::vec2 tileSize);

}  // namespace lantern
