#pragma once

#include "engine/motion/Tween.h"

namespace lantern {

/// Swells its object twice, rests, and so on for ever. It adds to the scale, so a press blends in.
class BreathComponent : public Component {
public:
    /// A second call restarts the first one's breathing.
    void Breath(float scaleValue, float loopDelay, float animationTime);

private:
    Sequence _sequence;
};

}  // namespace lantern
