#pragma once

#include <string_view>

#include "engine/render/Color.h"
#include "engine/scene/Geometry.h"

namespace lantern {

class Component;
class SceneObject;

/// A value of a scene object's rectangle that tweens and clips can change, seen as up to four floats.
struct PoseProperty {
    /// As a clip's track writes it.
    std::string_view name;
    Vec4 (*get)(const SceneObject& object);
    void (*set)(SceneObject& object, Vec4 value);

    /// Nothing for an unknown name.
    static const PoseProperty* Find(std::string_view name);
};

inline Vec4 AsFloats(Color color) {
    return {color.r, color.g, color.b, color.a};
}

inline Color AsColor(Vec4 floats) {
    return {floats.x, floats.y, floats.z, floats.w};
}

/// What fades `object`: its group, else its graphic, else a new group.
Component& FaderOf(SceneObject& object);
/// `fader` is a group or a graphic.
float AlphaOf(Component& fader);
void SetAlphaOf(Component& fader, float alpha);

}  // namespace lantern
