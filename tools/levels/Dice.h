#pragma once

#include <cstdint>
#include <string_view>

#include "board/rules/Chance.h"

namespace lantern::levels {

/// The maker's random source (SplitMix64). It is spelled out here, with whole numbers only, so that a seed means the
/// same on every machine and with every standard library.
class Dice {
public:
    /// Each purpose and number has a stream of its own, so no level depends on when or where another was made.
    explicit Dice(std::string_view purpose, int number = 0) : _state(static_cast<std::uint64_t>(number)) {
        for (const char letter : purpose) _state = Next() ^ static_cast<unsigned char>(letter);
    }

    /// Uniform in [0, count).
    int Below(int count) { return static_cast<int>((Next() >> 32) * static_cast<std::uint64_t>(count) >> 32); }

    /// These dice as the rules take them. The dice must outlive the result.
    Chance AsChance() {
        return [this](int count) { return Below(count); };
    }

    /// Removes a random element from a list whose order does not matter.
    template <class List>
    auto Draw(List& list) {
        auto& slot = list[Below(static_cast<int>(list.size()))];
        const auto drawn = std::exchange(slot, list.back());
        list.pop_back();
        return drawn;
    }

private:
    std::uint64_t Next() {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    std::uint64_t _state;
};

}  // namespace lantern::levels
