/*
 * Draws numbers by stepping a 64-bit state and mixing its bits, and keeps two such sources in the
 * run instance, so that drawing from one leaves the other where it was.
 */
#include "engine/host/Random.h"

#include "engine/host/RunInstance.h"

namespace lantern {

namespace {
struct Sources {
    RandomSource rules;
    RandomSource cosmetic;
};
}  // namespace

std::uint64_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits, the span cannot overflow, even from the lowest int to the highest.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and rounding never makes
    // it 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

void Random::Seed(std::uint64_t seed) {
    RunInstance<Sources>() = {RandomSource(seed), RandomSource(~seed)};
}

RandomSource& Random::Source() {
    return RunInstance<Sources>().rules;
}

RandomSource& Random::Cosmetic() {
    return RunInstance<Sources>().cosmetic;
}

}  // namespace lantern
