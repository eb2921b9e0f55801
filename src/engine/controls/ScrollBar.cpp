/*
 * Places the handle by its anchors, as fractions of the track, and reports drags as fractions of
 * the handle's free way. It never moves the handle on a drag; that takes a call to `Show`.
 */
#include "engine/controls/ScrollBar.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace lantern {

LANTERN_COMPONENT(ScrollBar);

Axis ScrollBar::Direction() const {
    const Vec2 track = Handle->Parent()->Size();
    return track.x > track.y ? kHorizontal : kVertical;
}

void ScrollBar::Show(float inView, float progress) {
    constexpr float kShortestHandle = 0.08f;
    const Axis axis = Direction();
    const float length = std::clamp(inView, kShortestHandle, 1.0f);
    const float way = std::clamp(axis == kHorizontal ? progress : 1 - progress, 0.0f, 1.0f);
    Vec2 min = Handle->AnchorMin();
    Vec2 max = Handle->AnchorMax();
    min[axis] = way * (1 - length);
    // With a quarter in view and half the way gone, a horizontal handle spans 0.5 * 0.75 = 0.375
    // to 0.625.
    max[axis] = min[axis] + length;
    Handle->SetAnchors(min, max);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    const Axis axis = Direction();
    const SceneObject& track = *Handle->Parent();
    const Vec2 moved = track.WorldMatrix().Inverse().Vector(event.delta / Scene::Instance().PixelsPerUnit());
    const float way = track.Size()[axis] - Handle->Size()[axis];
    // A handle as long as its track has no way to go, and nothing to divide by.
    if (way > 0) Dragged.Emit((axis == kHorizontal ? moved.x : -moved.y) / way);
}

}  // namespace lantern
