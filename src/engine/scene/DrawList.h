#pragma once

#include <vector>

#include "engine/scene/Geometry.h"

namespace lantern {

class Graphic;
class SceneObject;

/// What an object inherits from the canvases, groups and masks at and above it.
struct DrawState {
    static inline const Rect kUnclipped{Vec2(-1e9f), Vec2(1e9f)};

    int order = 0;
    float alpha = 1;
    /// In world space.
    Rect clip = kUnclipped;
    bool takesTouches = true;
};

struct DrawItem {
    Graphic* graphic;
    DrawState state;
    /// Its place in the hierarchy, which decides within one order.
    int sequence;
};

/// The scene's graphics from back to front. Drawing and hit testing both use it, so what is seen on top is what is hit.
class DrawList {
public:
    /// The result is good until the scene changes. A list that is kept reuses its memory.
    const std::vector<DrawItem>& Collect();

private:
    void Visit(const SceneObject& object, DrawState state);

    std::vector<DrawItem> _items;
};

}  // namespace lantern
