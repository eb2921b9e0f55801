/*
 * Maps linear progress to eased progress and reads eases by name. Ten families are stored in their
 * "in" form only, and `Evaluate` derives the "out" and "in-out" forms by mirroring, finding family
 * and form from the position in `Ease`. The order of that enum, of `kFamilies` and of the name
 * list must therefore agree.
 */
#include "engine/motion/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/resources/Values.h"

namespace lantern {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Overshoots by a tenth.
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
    const auto arc = [t](float centre, float height) { return 7.5625f * (t - centre) * (t - centre) + height; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((kBack + 1) * t - kBack); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float time) {
    // Both ends are settled before any formula runs, since not all are exact there: the
    // exponential one would give 2^-10 at 0.
    if (time >= 1) return 1;
    if (time <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return time;
    if (ease == Ease::Smooth) return time * time * (3 - 2 * time);
    // `InOutQuad` is 5, so family 5 / 3 = 1 and form 5 % 3 = 2. `Linear`, `Smooth` and `Step` lie
    // past the table and must have returned by now.
    const auto index = static_cast<std::size_t>(ease);
    const auto in = kFamilies.at(index / 3);
    if (index % 3 == 0) return in(time);
    if (index % 3 == 1) return 1 - in(1 - time);
    // Each half is the "in" curve at half size, the second one turned around: `InOutQuad` gives
    // 0.125 at 0.25 and 0.875 at 0.75.
    return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

bool ParseValue(std::string_view text, Ease& value) {
    return ParseEnum(text, value,
                     {"InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",    "InCubic",
                      "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",      "OutQuint",
                      "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",      "InOutCirc",
                      "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic", "InBounce",
                      "OutBounce",  "InOutBounce", "Linear",    "Smooth",    "Step"});
}

}  // namespace lantern
