#pragma once

#include "engine/scene/SceneObject.h"

namespace lantern {

class GridLayout;
class Image;
class Scroller;
class ScrollView;

/// Small operations on rectangles, grids, scroll views, images and buttons.
struct UIExtension {
    static SceneObject& RectTransform(const Component& component) { return component.Object(); }
    /// Insets the rectangle from its anchors.
    static SceneObject& Border(SceneObject& rect, float up, float down, float left, float right);
    // The same for one edge.
    static void Top(SceneObject& rect, float up) { rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -up}); }
    static void Bottom(SceneObject& rect, float down) { rect.SetOffsets({rect.OffsetMin().x, down}, rect.OffsetMax()); }
    static void Left(SceneObject& rect, float left) { rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax()); }
    static void Right(SceneObject& rect, float right) {
        rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y});
    }
    /// The middle of the rectangle in world space, wherever its pivot is.
    static Vec2 CenterPoint(const SceneObject& rect) { return rect.WorldBounds().Center(); }
    /// Moves the pivot and leaves the rectangle where it is.
    static void UpdatePivot(SceneObject& rect, Vec2 pivot);

    static int ColumnsPerRow(const GridLayout& grid);
    /// Makes the side paddings equal around a full row, so that a shorter one starts where a full one would.
    static void CenterGrid(GridLayout& grid);

    static void ScrollToTop(Scroller& view);
    static void ScrollToBottom(Scroller& view);
    /// Brings a cell of a grid or a row of a list to the top left of the view, or as near as the ends allow.
    /// `index` counts the content's children; one out of range throws.
    static void ScrollToItem(ScrollView& view, int index);

    /// Shows the picture at `url` once it has arrived. Until then, and when it never does, the image stays as it is.
    static void RequestImage(Image& image, const std::string& url);
    /// Has the first button at or below the component ignore taps for a while. Without one, nothing happens.
    static void DisableCountDown(const Component& component, double seconds);
};

}  // namespace lantern
