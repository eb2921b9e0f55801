#pragma once

// Which tiles the player may take.

#include <vector>

#include "board/rules/TilePos.h"

namespace lantern {

/// Numbered like GEnum::TileCoverState, which the tiles store.
enum class CoverState { NoCover = 0, SideCover = 1, TopCover = 2 };

/// Whether two coordinates are less than a tile apart.
constexpr bool WithinATile(int a, int b) {
    return a - b >= -1 && a - b <= 1;
}

/// Whether the two overlap when seen from above, whatever their layers.
constexpr bool Overlaps(TilePos a, TilePos b) {
    return WithinATile(a.x, b.x) && WithinATile(a.y, b.y);
}

/// Every higher layer counts, not only the next.
constexpr bool LiesOver(TilePos upper, TilePos lower) {
    return upper.z > lower.z && Overlaps(upper, lower);
}

constexpr bool LiesLeftOf(TilePos left, TilePos right) {
    return left.x + 2 == right.x && left.z == right.z && WithinATile(left.y, right.y);
}

bool IsTopCover(TilePositions positions, TilePos target);
bool IsLeftCover(TilePositions positions, TilePos target);
bool IsRightCover(TilePositions positions, TilePos target);
CoverState CanClick(TilePositions positions, TilePos target);

/// The full recheck: CanClick of every position, in the order given.
std::vector<CoverState> CoverStates(TilePositions positions);

/// Whether the state of `pos` may change when a tile leaves or returns to `centre`. The window spans all layers,
/// because a tile covers everything below it.
constexpr bool InLocalRecheck(TilePos centre, TilePos pos) {
    return pos.x >= centre.x - 2 && pos.x <= centre.x + 2 && pos.y >= centre.y - 2 && pos.y <= centre.y + 2;
}

}  // namespace lantern
