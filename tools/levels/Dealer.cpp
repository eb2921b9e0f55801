#include "levels/Dealer.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "board/rules/Cover.h"
#include "board/rules/MagicGroups.h"
#include "board/rules/TileValues.h"
#include "levels/RandomPlayer.h"

namespace lantern::levels {
namespace {

constexpr int kGamesPerRound = 16;
constexpr int kGamesPerDeal = 512;
constexpr int kDealsBeforeSettling = 120;
constexpr int kMostDeals = 5000;
/// With more lone pairs than this, the draw decides which of them turn magic.
constexpr int kLonePairsSureToTurn = 6;
/// A level should not open with a hunt for its only move.
constexpr int kFewestOpeningPairs = 3;

enum class Verdict { TooHard, Right, TooEasy };

class Dealer {
public:
    Dealer(const Brief& brief, const Layout& layout)
        : _level{brief, layout},
          _dice(brief.bundle + " deal", brief.number),
          _board(layout.tiles),
          _freeAtDeal(_board.FreeTiles()),
          _player(layout.tiles),
          _pairCount(layout.TileCount() / 2) {}

    Level Deal() {
        const Brief& brief = _level.brief;
        int lonePairs = brief.onePairPerFace ? _pairCount : _pairCount / 6;
        for (int deal = 0; deal < kMostDeals; ++deal) {
            if (!TryDeal(lonePairs) || !OpensWell()) continue;
            const Verdict verdict = Judge(deal < kDealsBeforeSettling ? brief.wanted : brief.tolerated);
            if (verdict == Verdict::Right) return TurnTilesOver();
            // A face with a single pair leaves no wrong choice, so more of them make a level easier.
            lonePairs = std::clamp(lonePairs + (verdict == Verdict::TooHard ? 2 : -2), 0, MostLonePairs());
        }
        throw std::runtime_error("No deal of [" + _level.layout.shape + "] suits " + brief.bundle);
    }

private:
    int MostLonePairs() const {
        if (_level.brief.teachesMagic) return kLonePairsSureToTurn - 1;
        return std::min(_pairCount, 2 * kFaceCount - _pairCount - 1);
    }

    /// One value per pair, in random order: about `lonePairs` occur once and the others twice.
    std::vector<int> PairValues(int lonePairs) {
        const int doubled = (_pairCount - lonePairs) / 2;
        std::vector<int> values(_pairCount);
        std::iota(values.begin(), values.end() - doubled, kFirstValueGroup);
        std::iota(values.end() - doubled, values.end(), kFirstValueGroup);
        ShuffleInPlace(values, _dice.AsChance());
        return values;
    }

    /// Clears the blank board pair by pair, giving each pair a value, which makes that order a solution.
    bool TryDeal(int lonePairs) {
        _board.Reset();
        _level.values.assign(_level.layout.tiles.size(), 0);
        std::vector<int> free = _freeAtDeal;
        for (const int value : PairValues(lonePairs)) {
            if (free.size() < 2) return false;
            const int first = _dice.Draw(free);
            for (const int tile : {first, _dice.Draw(free)}) {
                _level.values[tile] = value;
                _board.Take(tile, [&free](int freed) { free.push_back(freed); });
            }
        }
        return true;
    }

    std::vector<int> FreeValues(const std::vector<int>& values) const {
        std::vector<int> free;
        for (const int tile : _freeAtDeal) free.push_back(values[tile]);
        return free;
    }

    bool OpensWell() {
        if (_level.brief.teachesMagic) {
            const auto values = WithMagicTiles(_level.values, kFirstMagicLevelIndex, _dice.AsChance());
            if (std::ranges::count(FreeValues(values), kMagicFace) != 2) return false;
        }
        std::vector<int> unpaired;
        int pairs = 0;
        for (const int value : FreeValues(_level.values)) {
            if (std::erase(unpaired, value) > 0) {
                ++pairs;
            } else {
                unpaired.push_back(value);
            }
        }
        return pairs >= std::min(kFewestOpeningPairs, static_cast<int>(_freeAtDeal.size()) / 3);
    }

    /// Most deals are far off the mark, and a few games are enough to see it.
    Verdict Judge(WinShare share) {
        _player.Deal(_level.values);
        int wins = 0;
        for (int games = kGamesPerRound; games <= kGamesPerDeal; games += kGamesPerRound) {
            for (int game = 0; game < kGamesPerRound; ++game) wins += _player.Play(_dice);
            _level.winShare = 100 * wins / games;
            const int doubt = 240 * (kGamesPerDeal - games) / (kGamesPerDeal * (games / 4 + 16));
            if (_level.winShare < share.least - doubt) return Verdict::TooHard;
            if (_level.winShare > share.most + doubt) return Verdict::TooEasy;
        }
        return Verdict::Right;
    }

    /// Face-down tiles are chosen among those in plain view, and never two of a face: that would be blind guessing.
    Level TurnTilesOver() {
        std::vector<int> inView;
        for (int tile = 0; tile < _level.layout.TileCount(); ++tile) {
            if (!IsTopCover(_level.layout.tiles, _level.layout.tiles[tile])) inView.push_back(tile);
        }
        while (std::ssize(_level.faceDownTiles) < _level.brief.faceDownTiles && !inView.empty()) {
            const int tile = _dice.Draw(inView);
            _level.faceDownTiles.push_back(tile);
            std::erase_if(inView, [&](int other) { return _level.values[other] == _level.values[tile]; });
        }
        return _level;
    }

    Level _level;
    Dice _dice;
    CoverGraph _board;
    std::vector<int> _freeAtDeal;
    RandomPlayer _player;
    int _pairCount;
};

}  // namespace

Level DealLevel(const Brief& brief, const Layout& layout) {
    CheckLayout(layout);
    return Dealer(brief, layout).Deal();
}

}  // namespace lantern::levels
