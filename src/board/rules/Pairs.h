#pragma once

// The pairs that a board offers. The caller says which tiles count (`canTake(tile)`: free, and perhaps enabled) and
// what they show (`valueOf(tile)`).

#include <map>
#include <optional>
#include <utility>

#include "board/rules/BoardMap.h"

namespace lantern {

/// The hint search: the earliest tile in slot order that has a partner, with its earliest partner.
template <class Tile, class CanTake, class ValueOf>
std::optional<std::pair<Tile, Tile>> FindHintPair(const BoardMap<Tile>& board, CanTake canTake, ValueOf valueOf) {
    for (auto first = board.begin(); first != board.end(); ++first) {
        if (!canTake(first->tile)) continue;
        // A partner in an earlier slot would have found this tile already.
        for (auto second = first; ++second != board.end();) {
            if (valueOf(second->tile) == valueOf(first->tile) && canTake(second->tile)) {
                return std::pair{first->tile, second->tile};
            }
        }
    }
    return std::nullopt;
}

/// How many pairs could be taken at once: three free tiles of a face make one.
template <class Tile, class CanTake, class ValueOf>
int CountPairs(const BoardMap<Tile>& board, CanTake canTake, ValueOf valueOf) {
    std::map<int, int> tilesPerValue;
    int pairs = 0;
    for (const auto& entry : board) {
        if (canTake(entry.tile) && ++tilesPerValue[valueOf(entry.tile)] % 2 == 0) ++pairs;
    }
    return pairs;
}

}  // namespace lantern
