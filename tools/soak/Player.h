#pragma once

#include <functional>
#include <string_view>

#include "drive/Reach.h"
#include "engine/host/Random.h"
#include "soak/Phone.h"

namespace lantern {

/// Wants to win levels, and does nothing but look and tap. It plans no further than one pair, so it runs into dead
/// ends; it spends hints and shuffles, watches videos, joins races and finds its way out of any pop-up.
class Player {
public:
    Player(Phone& phone, std::uint64_t seed) : _phone(phone), _random(seed) {}

    /// Does the next sensible thing, which may be to wait.
    void Step();
    /// Each of these is a finding when the game keeps the player from it.
    void WinLevels(int count);
    void MatchPairs(int count);

private:
    void PlayUntil(std::string_view goal, double seconds, const std::function<bool()>& reached);
    void PlayBoard();
    void MatchPair();
    void WatchAd();
    void AnswerPanel();
    /// If a finger can reach it.
    void Press(std::string_view button);
    void Press(const ReachableButton& button);
    bool OneIn(int count) { return _random.Range(0, count) == 0; }

    Phone& _phone;
    RandomSource _random;
    int _pairsMatched = 0;
};

}  // namespace lantern
