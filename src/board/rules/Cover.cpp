/*
 * Answers whether a tile can be taken by scanning the whole position list, so a recheck of all
 * tiles grows with the square of their number.
 */
#include "board/rules/Cover.h"

#include <algorithm>

namespace lantern {

// The list may contain the target itself, since no tile lies over or beside itself.
bool IsTopCover(TilePositions positions, TilePos target) {
    return std::ranges::any_of(positions, [target](TilePos pos) { return LiesOver(pos, target); });
}

bool IsLeftCover(TilePositions positions, TilePos target) {
    return std::ranges::any_of(positions, [target](TilePos pos) { return LiesLeftOf(pos, target); });
}

bool IsRightCover(TilePositions positions, TilePos target) {
    return std::ranges::any_of(positions, [target](TilePos pos) { return LiesLeftOf(target, pos); });
}

// A tile above outranks the sides. Between (0, 0, 0) and (4, 1, 0), a tile at (2, 0, 0) is
// SideCover; with either gone it is NoCover.
CoverState CanClick(TilePositions positions, TilePos target) {
    if (IsTopCover(positions, target)) return CoverState::TopCover;
    const bool wedged = IsLeftCover(positions, target) && IsRightCover(positions, target);
    return wedged ? CoverState::SideCover : CoverState::NoCover;
}

std::vector<CoverState> CoverStates(TilePositions positions) {
    std::vector<CoverState> states;
    states.reserve(positions.size());
    for (const TilePos pos : positions) states.push_back(CanClick(positions, pos));
    return states;
}

}  // namespace lantern
