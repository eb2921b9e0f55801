#pragma once

#include "engine/scene/SceneObject.h"

namespace lantern {

/// Places an effect, whether it is a widget or a sprite in the world.
struct SceneObjectExtension {
    static void SetLocalPosition(SceneObject& object, Vec2 position) { object.SetLocalPosition(position); }
    /// 1 is the natural size of either kind.
    static void SetScale(SceneObject& object, float scale);
    /// Keeps the local position, rotation and scale.
    static void SetParent(SceneObject& object, SceneObject& parent);
};

}  // namespace lantern
