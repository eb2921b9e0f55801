/*
 * Holds the geometry that drawings and layouts are tested with. MakeLayout brings tiles to a
 * standard place and order, while CheckLayout throws the first fault that FindFault reports.
 * HasOverlap and IsSupported compare positions one by one, and IsSymmetric accepts any of three
 * flips. Nothing is kept between calls.
 */
#include "levels/Layout.h"

#include <algorithm>
#include <stdexcept>

#include "board/rules/BoardFit.h"
#include "board/rules/Cover.h"
#include "board/rules/DrawOrder.h"

namespace lantern::levels {
namespace {

TilePos LowerLeft(TilePositions tiles) {
    return {std::ranges::min(tiles, {}, &TilePos::x).x, std::ranges::min(tiles, {}, &TilePos::y).y};
}

bool SurvivesFlip(TilePositions tiles, bool flipX, bool flipY) {
    const TilePos low = LowerLeft(tiles);
    const glm::ivec2 high = GridCounts(tiles) - 1;
    return std::ranges::all_of(tiles, [&](TilePos tile) {
        // With edges at 1 and 7, an x of 3 goes to 1 + 7 - 3 = 5. A flip never sends two places to
        // one, so it is enough to find each image in the list.
        if (flipX) tile.x = low.x + high.x - tile.x;
        if (flipY) tile.y = low.y + high.y - tile.y;
        return std::ranges::count(tiles, tile) == 1;
    });
}

const char* FindFault(TilePositions tiles) {
    if (tiles.size() % 2 != 0) return "has an odd number of tiles";
    // Overlap is ruled out before support, because IsSupported would count a quarter twice where
    // two tiles below cover it.
    if (HasOverlap(tiles)) return "has overlapping tiles";
    for (const TilePos tile : tiles) {
        if (std::max(tile.x, tile.y) > kLargestCoordinate || tile.z >= kMostLayers) return "is too large";
        if (tile.z > 0 && !IsSupported(tiles, tile)) return "has a tile that overhangs";
    }
    return nullptr;
}

}  // namespace

Layout MakeLayout(std::string shape, std::vector<TilePos> tiles) {
    const TilePos low = LowerLeft(tiles);
    for (TilePos& tile : tiles) tile = {tile.x - low.x + 1, tile.y - low.y + 1, tile.z};
    return {std::move(shape), CustomSort(tiles)};
}

bool HasOverlap(TilePositions tiles) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto clashes = [tile = tiles[i]](TilePos other) { return other.z == tile.z && Overlaps(other, tile); };
        if (std::ranges::any_of(tiles.first(i), clashes)) return true;
    }
    return false;
}

bool IsSupported(TilePositions tiles, TilePos tile) {
    int quarters = 0;
    for (const TilePos below : tiles) {
        if (below.z + 1 != tile.z || !Overlaps(below, tile)) continue;
        // A tile straight below covers 2 * 2 = 4 quarters, one shifted along a single axis 2, and
        // one shifted along both 1.
        quarters += (below.x == tile.x ? 2 : 1) * (below.y == tile.y ? 2 : 1);
    }
    return quarters == 4;
}

bool IsSymmetric(TilePositions tiles) {
    return SurvivesFlip(tiles, true, false) || SurvivesFlip(tiles, false, true) || SurvivesFlip(tiles, true, true);
}

void CheckLayout(const Layout& layout) {
    if (const char* fault = FindFault(layout.tiles)) throw std::runtime_error("[" + layout.shape + "] " + fault);
}

}  // namespace lantern::levels
