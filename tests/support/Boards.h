#pragma once

// Boards and checks for tests of the rules.

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "board/rules/Chance.h"
#include "board/rules/Cover.h"

namespace lantern {

inline void PrintTo(TilePos pos, std::ostream* out) {
    *out << '(' << pos.x << ", " << pos.y << ", " << pos.z << ')';
}

inline Chance SeededChance(unsigned seed) {
    return [random = std::make_shared<std::mt19937>(seed)](int count) { return static_cast<int>((*random)() % count); };
}

/// Whether taking `order` two at a time is legal by the plain cover test, and empties `board`.
inline testing::AssertionResult Clears(std::vector<TilePos> board, TilePositions order) {
    if (order.size() != board.size() || order.size() % 2 != 0) return testing::AssertionFailure() << "wrong length";
    for (std::size_t step = 0; step < order.size(); step += 2) {
        const TilePositions pair = order.subspan(step, 2);
        const auto isFree = [&board](TilePos pos) { return CanClick(board, pos) == CoverState::NoCover; };
        if (!std::ranges::all_of(pair, isFree) || std::erase(board, pair[0]) + std::erase(board, pair[1]) != 2) {
            return testing::AssertionFailure() << "step " << step << " is not allowed";
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace lantern
