#pragma once

#include <vector>

#include "board/rules/TilePos.h"

namespace lantern {

/// The cover rules for playing a whole board through quickly. It works out once who blocks whom; after that, taking a
/// tile touches only its neighbours. Tiles are named by their index in the positions given.
class CoverGraph {
public:
    explicit CoverGraph(TilePositions positions);

    /// Whether the tile is still on the board and could be taken.
    bool IsFree(int tile) const { return _blockers[tile].IsFree(); }

    /// The free tiles, in index order.
    std::vector<int> FreeTiles() const;

    /// Takes a tile off the board and calls `onFreed(other)` for each tile that this sets free.
    template <class OnFreed>
    void Take(int tile, OnFreed onFreed) {
        _blockers[tile].taken = true;
        for (const Block& block : _blocks[tile]) {
            Blockers& blockers = _blockers[block.tile];
            const bool wasFree = blockers.IsFree();
            --(blockers.*block.side);
            if (blockers.IsFree() != wasFree) onFreed(block.tile);
        }
    }

    void Take(int tile) {
        Take(tile, [](int) {});
    }

    /// Puts every tile back.
    void Reset() { _blockers = _blockersAtDeal; }

private:
    struct Blockers {
        int above = 0;
        int left = 0;
        int right = 0;
        bool taken = false;

        // One test instead of four: which way each would go is a coin toss to the branch predictor.
        bool IsFree() const { return (static_cast<int>(taken) | above | left * right) == 0; }
    };

    struct Block {
        int tile;
        int Blockers::* side;
    };

    void AddBlock(int blocker, int blocked, int Blockers::* side);

    std::vector<std::vector<Block>> _blocks;
    std::vector<Blockers> _blockersAtDeal;
    std::vector<Blockers> _blockers;
};

}  // namespace lantern
