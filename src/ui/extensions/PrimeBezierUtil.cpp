/*
 * Moves the target to `start` at once, then returns its tween along the curve.
 */
#include "ui/extensions/PrimeBezierUtil.h"

namespace lantern {

Tween PrimeBezierUtil::BezierAni(SceneObject& target, Vec2 start, Vec2 end, Vec2 offset, double seconds) {
    target.SetWorldPosition(start);
    // From (0, 0) to (4, 0) with offset (0, 3), the control point is (2, 3).
    return Tween::BezierWorld(target, (start + end) * 0.5f + offset, end, seconds).Ease([](float time) {
        return Evaluate(Ease::Smooth, Evaluate(Ease::OutQuad, time));
    });
}

}  // namespace lantern
