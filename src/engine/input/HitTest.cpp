/*
 * Finds the graphic under a screen point by testing the collected draw items in world space.
 */
#include "engine/input/HitTest.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"

namespace lantern {

SceneObject* HitTest::At(Vec2 screenPoint) const {
    const Vec2 point = Scene::Instance().ScreenToWorld(screenPoint);
    // Later items are drawn over earlier ones, so the search runs from the back.
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        const Graphic& graphic = *item->graphic;
        const bool reachable = graphic.raycastTarget && item->state.takesTouches && item->state.clip.Contains(point);
        if (reachable && graphic.Covers(point)) return &graphic.Object();
    }
    return nullptr;
}

}  // namespace lantern
