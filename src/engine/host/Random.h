#pragma once

#include <cstdint>

namespace lantern {

/// A small generator (SplitMix64) whose numbers depend on the seed alone, whatever the standard library.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// Uniform in [min, max); `min` when that range is empty.
    int Range(int min, int max);
    /// Uniform between the two.
    float Range(float min, float max);
    /// Uniform in [0, 1).
    float Value();

private:
    std::uint64_t _state;
};

/// The run's chance.
class Random {
public:
    static void Seed(std::uint64_t seed);
    /// What the game's rules draw from.
    static RandomSource& Source();
    /// What particles and shakes draw from, so that decoration never changes a deal.
    static RandomSource& Cosmetic();

    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float Value() { return Source().Value(); }
};

}  // namespace lantern
