/*
 * Resizes the object along one axis to its measured minimum or preferred size, by correcting the
 * size delta.
 */
#include "engine/scene/SizeFitter.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(SizeFitter);

bool ParseValue(std::string_view text, Fit& value) {
    return ParseEnum(text, value, {"none", "min", "preferred"});
}

void SizeFitter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("horizontalFit", horizontalFit);
    fields("verticalFit", verticalFit);
}

void SizeFitter::FitSelf(Axis axis) {
    constexpr float kRoundingError = 1e-3f;
    const Fit fit = axis == kHorizontal ? horizontalFit : verticalFit;
    if (fit == Fit::None) return;
    const SizeHint hint = MeasureObject(Object(), axis);
    Vec2 growth(0);
    growth[axis] = (fit == Fit::Min ? hint.min : hint.preferred) - Object().Size()[axis];
    // Adding the difference works for any anchors: wanting 140 at size 100 adds 40 to the delta.
    // Tiny differences are ignored, so rounding does not keep invalidating the pose.
    if (std::abs(growth[axis]) > kRoundingError) Object().SetSizeDelta(Object().SizeDelta() + growth);
}

}  // namespace lantern
