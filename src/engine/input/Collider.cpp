/*
 * Keeps a list of the enabled colliders, which enabling and disabling update, and answers an
 * overlap query by comparing world bounds with each one in it.
 */
#include "engine/input/Collider.h"

#include "engine/host/RunInstance.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(Collider);

namespace {
struct EnabledColliders : std::vector<Collider*> {};
}  // namespace

void Collider::FindOverlapping(std::vector<Ref<Collider>>& found) const {
    found.clear();
    const Rect box = Object().WorldBounds();
    for (Collider* other : RunInstance<EnabledColliders>()) {
        if (other != this && box.Overlaps(other->Object().WorldBounds())) found.emplace_back(other);
    }
}

void Collider::OnEnable() {
    RunInstance<EnabledColliders>().push_back(this);
}

void Collider::OnDisable() {
    // The list holds plain pointers, so one left behind would dangle.
    std::erase(RunInstance<EnabledColliders>(), this);
}

}  // namespace lantern
