#include "board/rules/BoardFit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lantern {
namespace {

constexpr glm::vec2 kTemplateTile{180, 220};
constexpr glm::vec2 kLargestTile{300, 400};
constexpr float kSmallestTileWidth = 1;
constexpr float kUsableWidth = 0.97f;
constexpr float kShrinkStep = 0.98f;
constexpr float kGrowStep = 1.02f;
/// Three times the widest shape that the level maker draws. On the least board area that any screen shape gives,
/// about 970 units, a board that needs more room has tiles too small to pick out with a finger.
constexpr float kMostTilesAcross = 24;

// Each of these divides the tile size.
constexpr glm::vec2 kEdgeRate{4, 4};
constexpr glm::vec2 kOverlapRate{27, 28};
constexpr glm::vec2 kLayerOffsetRate{-13, 12};

/// The room that a board needs, measured against the room it has.
struct Room {
    glm::vec2 counts;
    float leftmostLayer;
    glm::vec2 usable;

    glm::vec2 Needed(glm::vec2 tile) const {
        const glm::vec2 half = tile / 2.0f;
        const glm::vec2 lean{-LayerOffset(tile).x * leftmostLayer, 0};
        return counts * half + lean + 4.0f * half / kEdgeRate - (2.0f * counts - 1.0f) * half / kOverlapRate;
    }

    bool Overflows(glm::vec2 tile) const { return Needed(tile).x > usable.x || Needed(tile).y > usable.y; }
    bool HasSlack(glm::vec2 tile) const { return Needed(tile).x < usable.x && Needed(tile).y < usable.y; }
};

glm::vec2 Shrink(glm::vec2 tile, const Room& room) {
    while (!room.HasSlack(tile) && tile.x > kSmallestTileWidth) tile *= kShrinkStep;
    return tile;
}

glm::vec2 Grow(glm::vec2 tile, const Room& room) {
    for (;;) {
        const glm::vec2 larger = tile * kGrowStep;
        if (larger.x >= kLargestTile.x || larger.y >= kLargestTile.y || room.Overflows(larger)) return tile;
        tile = larger;
    }
}

}  // namespace

glm::ivec2 GridCounts(TilePositions positions) {
    glm::ivec2 largest{0, 0};
    for (const TilePos pos : positions) largest = {std::max(largest.x, pos.x), std::max(largest.y, pos.y)};
    return largest + 1;
}

TilePos GetLeftestPos(TilePositions positions) {
    if (positions.empty()) return {};
    return std::ranges::min(positions, {}, [](TilePos pos) { return std::pair(pos.x, -pos.z); });
}

glm::vec2 FitTileSize(glm::ivec2 counts, int leftmostLayer, glm::vec2 area) {
    const Room room{counts, static_cast<float>(leftmostLayer), {kUsableWidth * area.x, area.y}};
    return room.Overflows(kTemplateTile) ? Shrink(kTemplateTile, room) : Grow(kTemplateTile, room);
}

bool FitsTheBoardArea(TilePositions positions) {
    const glm::ivec2 counts = GridCounts(positions);
    const Room room{counts, static_cast<float>(GetLeftestPos(positions).z), {}};
    const glm::vec2 needed = room.Needed(kTemplateTile);
    if (needed.x > kMostTilesAcross * kTemplateTile.x || needed.y > kMostTilesAcross * kTemplateTile.y) return false;
    // The fit leaves at least this much room around the centre, whatever the area's shape.
    const glm::vec2 half = glm::vec2(needed.x / kUsableWidth, needed.y) / 2.0f;
    return std::ranges::all_of(positions, [&](TilePos pos) {
        const glm::vec2 centre =
            PlaceTile(pos, counts, kTemplateTile) + static_cast<float>(pos.z) * LayerOffset(kTemplateTile);
        return std::abs(centre.x) <= half.x && std::abs(centre.y) <= half.y;
    });
}

glm::vec2 PlaceTile(TilePos pos, glm::ivec2 counts, glm::vec2 tileSize) {
    const glm::ivec2 cell{pos.x, pos.y};
    const glm::vec2 centred = tileSize / 2.0f * glm::vec2(cell) - tileSize * glm::vec2(counts) / 4.0f;
    return centred + glm::vec2(counts / 2 - cell) * tileSize / kOverlapRate;
}

glm::vec2 LayerOffset(glm::vec2 tileSize) {
    return tileSize / kLayerOffsetRate;
}

}  // namespace lantern
