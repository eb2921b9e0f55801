/*
 * Plans a re-deal by joining two lists step by step: tiles with equal values side by side, and
 * positions in an order in which they can be removed two at a time. Because both lists are cut
 * into pairs at the same places, partners land on positions that are free together. If the
 * positions cannot be peeled, a flat grid replaces them.
 */
#include "board/rules/Shuffle.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "board/rules/CoverGraph.h"

namespace lantern {
namespace {

int Draw(std::vector<int>& tiles, const Chance& chance) {
    // The result of `chance` is used as an index, so it must lie below the size it is given, and
    // `tiles` must not be empty.
    const auto drawn = tiles.begin() + chance(static_cast<int>(tiles.size()));
    const int tile = *drawn;
    tiles.erase(drawn);
    return tile;
}

/// Two of at least two free tiles: both from the highest layer among them or, if only one lies there, that and any.
std::pair<int, int> DrawPair(std::vector<int> free, TilePositions positions, const Chance& chance) {
    const auto layerOf = [positions](int tile) { return positions[tile].z; };
    const int top = layerOf(std::ranges::max(free, {}, layerOf));
    std::vector<int> highest = free;
    std::erase_if(highest, [&](int tile) { return layerOf(tile) != top; });
    if (highest.size() == 1) {
        std::erase(free, highest.front());
        return {highest.front(), Draw(free, chance)};
    }
    const int first = Draw(highest, chance);
    return {first, Draw(highest, chance)};
}

/// The tiles' indexes with partners side by side and the pairs in random order.
std::vector<int> PairUp(std::span<const int> values, const Chance& chance) {
    std::vector<int> tiles(values.size());
    std::iota(tiles.begin(), tiles.end(), 0);
    // Values 5, 7, 5, 7 give tiles 0, 2, 1, 3. Partners line up only if each value occurs an even
    // number of times.
    std::ranges::sort(tiles, {}, [values](int tile) { return std::pair(values[tile], tile); });
    ShuffleListWithPairs(tiles, chance);
    return tiles;
}

}  // namespace

std::optional<std::vector<TilePos>> GetShuffleStep(TilePositions positions, const Chance& chance) {
    CoverGraph board(positions);
    std::vector<TilePos> steps;
    while (steps.size() < positions.size()) {
        std::vector<int> free = board.FreeTiles();
        if (free.size() < 2) return std::nullopt;
        // Both tiles are drawn before either is taken, so the second cannot be one that only the
        // first had kept covered.
        const auto [first, second] = DrawPair(std::move(free), positions, chance);
        for (const int tile : {first, second}) {
            board.Take(tile);
            steps.push_back(positions[tile]);
        }
    }
    return steps;
}

std::vector<TilePos> ShuffleModel(int count) {
    int side = 0;
    while ((side + 1) * (side + 1) <= count) ++side;
    // For 10 tiles, side is 3 and spare 1: three rows, and one tile below them at (1, 1). For 14,
    // spare is 5: four full rows take 12, and two tiles start a column at x = 7.
    const int spare = count - side * side;
    const int top = spare == 0 ? 2 * side - 1 : 2 * side + 1;
    const int rows = spare < side ? side : side + 1;

    std::vector<TilePos> grid;
    for (int column = side - 1; column >= 0; --column) {
        for (int row = 0; row < rows; ++row) grid.push_back({2 * column + 1, top - 2 * row, 0});
    }
    // What is left starts a row below the square or, once that row is full, a column to its right.
    for (int i = 0; std::ssize(grid) < count; ++i) {
        grid.push_back(spare < side ? TilePos{2 * i + 1, 1, 0} : TilePos{2 * side + 1, top - 2 * i, 0});
    }
    return grid;
}

Redeal PlanRedeal(TilePositions positions, std::span<const int> values, const Chance& chance) {
    if (positions.size() != values.size() || values.size() % 2 != 0) {
        throw std::invalid_argument("A re-deal needs an even number of tiles, each with a position");
    }
    const std::vector<int> tiles = PairUp(values, chance);
    const auto steps = GetShuffleStep(positions, chance);
    if (!steps) {
        const std::vector<TilePos> grid = ShuffleModel(static_cast<int>(values.size()));
        // The inner call pairs the tiles afresh and leaves its own flag false, so only its moves
        // are kept. It goes no deeper, since the grid can be peeled.
        return {PlanRedeal(grid, values, chance).moves, /*flattened=*/true};
    }
    Redeal redeal;
    for (std::size_t step = 0; step < tiles.size(); ++step) redeal.moves.push_back({tiles[step], (*steps)[step]});
    return redeal;
}

}  // namespace lantern
