#pragma once

#include "engine/motion/Tween.h"

namespace lantern {

/// The curved flight of a reward.
struct PrimeBezierUtil {
    /// From `start` to `end` in world space, bending towards the point `offset` away from the middle of the way.
    static Tween BezierAni(SceneObject& target, Vec2 start, Vec2 end, Vec2 offset, double seconds);
};

}  // namespace lantern
