#pragma once

#include "engine/scene/SceneObject.h"

namespace lantern {

class Scroller;

/// Small operations on rectangles, scroll views and buttons.
struct UIExtension {
    static SceneObject& RectTransform(const Component& component) { return component.Object(); }
    /// Insets the rectangle from its anchors.
    static SceneObject& Border(SceneObject& rect, float up, float down, float left, float right);
    /// Moves the pivot and leaves the rectangle where it is.
    static void UpdatePivot(SceneObject& rect, Vec2 pivot);
    static void ScrollToTop(Scroller& view);
    static void ScrollToBottom(Scroller& view);
    /// Has the first button at or below the component ignore taps for a while. Without one, nothing happens.
    static void DisableCountDown(const Component& component, double seconds);
};

}  // namespace lantern
