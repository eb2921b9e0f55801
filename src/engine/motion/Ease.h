#pragma once

#include <string_view>

namespace lantern {

/// How a motion's progress follows its time. `Smooth` is the cubic with flat ends; `Step` jumps at the very end.
// clang-format off
enum class Ease {
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Linear, Smooth, Step,
};
// clang-format on

/// The progress at `time`, which is clamped to 0..1. Both ends are exact.
float Evaluate(Ease ease, float time);

bool ParseValue(std::string_view text, Ease& value);

}  // namespace lantern
