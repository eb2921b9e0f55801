#pragma once

#include <cstdint>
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
    /// Whether the object itself holds an `OverlayLayer` or an `Overlay`; it is not inherited.
    enum class Layering : std::uint8_t { Plain, Layer, Overlay };
    Layering layering = Layering::Plain;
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
    struct Deferred {
        const SceneObject* object;
        DrawState state;
    };

    void Visit(const SceneObject& object, DrawState state);
    /// The overlays that the layer whose visit began at `start` put off, and nothing that they put off in turn.
    void VisitDeferred(std::size_t start);

    std::vector<DrawItem> _items;
    /// Overlays waiting for the end of their layer, innermost layer last.
    std::vector<Deferred> _deferred;
    int _openLayers = 0;
    const SceneObject* _resumed = nullptr;
};

}  // namespace lantern
