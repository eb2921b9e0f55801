#pragma once

#include "engine/host/Signal.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Part.h"
#include "engine/scene/SizeSource.h"

namespace lantern {

/// Shows, with a handle that slides along its parent's longer side, which part of a scroller's content is in view.
class ScrollBar : public Component, public DragHandler {
public:
    Part<SceneObject> Handle{this, "Handle"};
    /// How far the handle was dragged towards the end, as a fraction of its whole way.
    Signal<float> Dragged;

    /// Both are fractions: of the content that is in view, and of the way from its start to its end.
    void Show(float inView, float progress);
    Axis Direction() const;

    void OnDrag(const PointerEvent& event) override;
};

}  // namespace lantern
