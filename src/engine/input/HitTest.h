#pragma once

#include "engine/scene/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

/// Answers what a finger would hit, for the scene as it was when this was made.
class HitTest {
public:
    HitTest() : _items(_list.Collect()) {}

    /// The object of the topmost graphic that takes touches at that screen point.
    SceneObject* At(Vec2 screenPoint) const;

private:
    DrawList _list;
    const std::vector<DrawItem>& _items;
};

/// The nearest object at or above `object` with a running component that is a `Handler`.
template <class Handler>
SceneObject* HandlerObject(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

}  // namespace lantern
