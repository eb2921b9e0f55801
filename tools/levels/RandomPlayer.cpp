/*
 * Plays random games on one board whose tiles keep their places while Deal changes their values. A
 * tile that comes free is paired with its partners already on offer, and taking a pair may free
 * more tiles, until no pair is left to draw.
 */
#include "levels/RandomPlayer.h"

#include <algorithm>

namespace lantern::levels {

RandomPlayer::RandomPlayer(TilePositions tiles)
    : _board(tiles), _freeAtDeal(_board.FreeTiles()), _partners(tiles.size()), _isOnOffer(tiles.size()) {}

void RandomPlayer::Deal(std::span<const int> values) {
    for (int tile = 0; tile < std::ssize(values); ++tile) {
        _partners[tile].clear();
        for (int other = 0; other < tile; ++other) {
            if (values[other] != values[tile]) continue;
            _partners[tile].push_back(other);
            _partners[other].push_back(tile);
        }
    }
}

bool RandomPlayer::Play(Dice& dice) {
    _board.Reset();
    _moves.clear();
    std::ranges::fill(_isOnOffer, 0);
    for (const int tile : _freeAtDeal) NoteFree(tile);
    while (!_pairs.empty()) {
        const auto [first, second] = dice.Draw(_pairs);
        // With three free tiles of one value, three pairs wait. Once one is taken, the other two
        // are stale and skipped.
        if (!_isOnOffer[first] || !_isOnOffer[second]) continue;
        // Both leave the offer first, so a tile freed by the first cannot pair with the second.
        _isOnOffer[first] = _isOnOffer[second] = 0;
        Take(first);
        Take(second);
    }
    return _moves.size() == _partners.size();
}

void RandomPlayer::NoteFree(int tile) {
    _isOnOffer[tile] = 1;
    for (const int partner : _partners[tile]) {
        if (_isOnOffer[partner]) _pairs.emplace_back(partner, tile);
    }
}

void RandomPlayer::Take(int tile) {
    _moves.push_back(tile);
    _board.Take(tile, [this](int freed) { NoteFree(freed); });
}

}  // namespace lantern::levels
