/*
 * Sorts the positions back to front, then lists each layer's shadows ahead of its tiles.
 */
#include "board/rules/DrawOrder.h"

#include <algorithm>
#include <tuple>

namespace lantern {

std::vector<TilePos> CustomSort(TilePositions positions) {
    std::vector<TilePos> sorted(positions.begin(), positions.end());
    // On one layer, (0, 2), (0, 0) and (2, 0) have x - y of -2, 0 and 2 and are drawn in that
    // order. On a tie the larger y goes first.
    std::ranges::sort(sorted, {}, [](TilePos pos) { return std::tuple(pos.z, pos.x - pos.y, -pos.y); });
    return sorted;
}

std::vector<BoardPiece> DrawOrder(TilePositions positions) {
    const std::vector<TilePos> sorted = CustomSort(positions);
    std::vector<BoardPiece> items;
    for (auto layer = sorted.begin(); layer != sorted.end();) {
        // The sort puts z first, so each layer is one unbroken run.
        const auto next = std::find_if(layer, sorted.end(), [z = layer->z](TilePos pos) { return pos.z != z; });
        for (const bool isShadow : {true, false}) {
            for (const TilePos pos : TilePositions(layer, next)) items.push_back({pos, isShadow});
        }
        layer = next;
    }
    return items;
}

}  // namespace lantern
