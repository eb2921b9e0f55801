/*
 * Turns its object endlessly, keeping one tween so that a pause can be resumed.
 */
#include "ui/widgets/ImgLightCircle.h"

#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(ImgLightCircle);

void ImgLightCircle::PlayRotateAnimation() {
    if (!_rotateAnimation.IsActive()) {
        // Duration is read only here, so changing it does not alter a turn already active.
        _rotateAnimation = Tween::Rotate(this, 360, Duration).From(0).Ease(Ease::Linear).Forever();
    }
    _rotateAnimation.Play();
}

void ImgLightCircle::Describe(Fields& fields) {
    ViewController::Describe(fields);
    fields("Duration", Duration);
}

}  // namespace lantern
