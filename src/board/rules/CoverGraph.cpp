/*
 * Compares each tile with each other one once, recording whom it blocks and how many block it, so
 * that Take only has to lower counters.
 */
#include "board/rules/CoverGraph.h"

#include "board/rules/Cover.h"

namespace lantern {

CoverGraph::CoverGraph(TilePositions positions) : _blocks(positions.size()), _blockersAtDeal(positions.size()) {
    for (int blocker = 0; blocker < std::ssize(positions); ++blocker) {
        for (int blocked = 0; blocked < std::ssize(positions); ++blocked) {
            if (LiesOver(positions[blocker], positions[blocked])) AddBlock(blocker, blocked, &Blockers::above);
            if (LiesLeftOf(positions[blocker], positions[blocked])) AddBlock(blocker, blocked, &Blockers::left);
            if (LiesLeftOf(positions[blocked], positions[blocker])) AddBlock(blocker, blocked, &Blockers::right);
        }
    }
    // Fills the working counts, which are empty until this copy.
    Reset();
}

std::vector<int> CoverGraph::FreeTiles() const {
    std::vector<int> free;
    for (int tile = 0; tile < std::ssize(_blockers); ++tile) {
        if (IsFree(tile)) free.push_back(tile);
    }
    return free;
}

// The edge remembers which counter it raised, so Take lowers that same one. With one blocker left
// and one right, losing either makes their product 0.
void CoverGraph::AddBlock(int blocker, int blocked, int Blockers::* side) {
    _blocks[blocker].push_back({blocked, side});
    ++(_blockersAtDeal[blocked].*side);
}

}  // namespace lantern
