/*
 * Loops a pause and four additive scale steps that sum to zero, so the size never drifts; while it
 * runs, new arguments are ignored.
 */
#include "ui/buttons/BreathComponent.h"

namespace lantern {

LANTERN_COMPONENT(BreathComponent);

void BreathComponent::Breath(float scaleValue, float loopDelay, float animationTime) {
    if (_sequence.IsActive()) return _sequence.Restart();
    _sequence = Sequence(this).AppendInterval(loopDelay);
    for (const float step : {scaleValue, -scaleValue, scaleValue, -scaleValue}) {
        _sequence.Append(Tween::Scale(this, step, animationTime).Additive());
    }
    _sequence.Forever();
}

}  // namespace lantern
