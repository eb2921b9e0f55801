#pragma once

#include <span>
#include <utility>
#include <vector>

#include "board/rules/CoverGraph.h"
#include "levels/Dice.h"

namespace lantern::levels {

/// The measure of difficulty: a player who takes any free pair, each as likely as the next, without magic or help.
class RandomPlayer {
public:
    explicit RandomPlayer(TilePositions tiles);

    /// Sets the tiles' values for the games to come.
    void Deal(std::span<const int> values);

    /// Plays one game and tells whether it cleared the board.
    bool Play(Dice& dice);

    /// The tiles taken in the last game, in order.
    const std::vector<int>& Moves() const { return _moves; }

private:
    void NoteFree(int tile);
    void Take(int tile);

    CoverGraph _board;
    std::vector<int> _freeAtDeal;
    std::vector<std::vector<int>> _partners;
    std::vector<int> _isOnOffer;
    /// Every pair on offer, once. Pairs that have lost a tile stay until they are drawn.
    std::vector<std::pair<int, int>> _pairs;
    std::vector<int> _moves;
};

}  // namespace lantern::levels
