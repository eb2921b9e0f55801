#pragma once

// The re-deal behind the shuffle power-up. Its result can always be cleared.

#include <optional>
#include <span>
#include <vector>

#include "board/rules/Chance.h"
#include "board/rules/TilePos.h"

namespace lantern {

/// The peeling: the positions in an order of removal, so that a position's index is its step and steps 2k and 2k + 1
/// are free together once all earlier ones are gone. It works from the top down. None when it gets stuck with a single
/// free tile, as on a lone stack.
std::optional<std::vector<TilePos>> GetShuffleStep(TilePositions positions, const Chance& chance);

/// A near-square grid of `count` positions on one layer, where the peeling cannot get stuck.
std::vector<TilePos> ShuffleModel(int count);

/// Reorders a list at random, keeping elements 2k and 2k + 1 together. An odd one out stays last.
template <class T>
void ShuffleListWithPairs(std::vector<T>& list, const Chance& chance) {
    std::vector<T> rest = std::exchange(list, {});
    while (rest.size() >= 2) {
        const auto pair = rest.begin() + 2 * chance(static_cast<int>(rest.size() / 2));
        list.insert(list.end(), pair, pair + 2);
        rest.erase(pair, pair + 2);
    }
    list.insert(list.end(), rest.begin(), rest.end());
}

/// Where the tiles go in a shuffle.
struct Redeal {
    struct Move {
        int tile;  ///< Index into the lists given to PlanRedeal.
        TilePos to;
    };

    /// In step order, which is the board's new slot order; moves 2k and 2k + 1 are the k-th pair of a solution.
    std::vector<Move> moves;
    /// The old positions could not be peeled and gave way to the flat grid, so the board has to be fitted anew.
    bool flattened = false;
};

/// Deals the tiles, given in slot order, over their own positions again. Throws std::invalid_argument unless there is
/// one value per position and an even number of them.
Redeal PlanRedeal(TilePositions positions, std::span<const int> values, const Chance& chance);

}  // namespace lantern
