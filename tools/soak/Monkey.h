#pragma once

#include <array>
#include <optional>

#include "soak/Player.h"

namespace lantern {

/// Sends inputs without sense or patience. Between its fits a `Player` takes over, which carries it deep into the game
/// and proves that the game can still be played.
class Monkey {
public:
    Monkey(Phone& phone, std::uint64_t seed) : _phone(phone), _random(seed), _player(phone, _random.Next()) {}

    /// Sends that many random inputs. The player's taps are not counted.
    void Run(int inputs);

private:
    void SendInput();
    void Pause();
    void LetGo();
    void HandOver();

    void TapAnywhere();
    void TapTile();
    void TapButton();
    void Drag();
    void MoveFinger();
    void PressBack();
    void ChangeFocus();
    void JumpClock();
    void UseKeyboardOrWheel();
    void SpoilAd();

    Vec2 AnyPoint();
    /// On a tile if there is one, and mostly on a free one.
    Vec2 TilePoint();
    template <class Range>
    auto AnyOf(const Range& choices) {
        return std::data(choices)[_random.Range(0, static_cast<int>(std::size(choices)))];
    }
    bool OneIn(int count) { return _random.Range(0, count) == 0; }

    Phone& _phone;
    RandomSource _random;
    Player _player;
    /// Where each finger that is down lies.
    std::array<std::optional<Vec2>, 3> _fingers;
    /// The face of the tile aimed at last.
    int _face = 0;
};

}  // namespace lantern
