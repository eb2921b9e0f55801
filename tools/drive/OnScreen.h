#pragma once

#include <optional>
#include <unordered_map>

#include "engine/scene/DrawList.h"
#include "engine/scene/Geometry.h"

namespace lantern {

class Graphic;
class SceneObject;
class Text;

/// Where things are drawn on the screen now, read from the same draw list as the renderer and the hit test use, so
/// that a mask, a parent's clip or the screen's edge cuts a rectangle as it cuts the picture. Good until the scene
/// changes.
class OnScreen {
public:
    OnScreen();

    /// The box around what `object` and everything below it draws, in screen space, before any clipping. Nothing when
    /// none of it draws, or all of it is transparent.
    std::optional<Rect> Drawn(const SceneObject& object) const;
    /// The same box after each graphic's clip and the screen's edges: what shows of it. Nothing when nothing does.
    std::optional<Rect> Visible(const SceneObject& object) const;
    /// The same two, for one graphic alone.
    std::optional<Rect> Drawn(Graphic& graphic) const;
    std::optional<Rect> Visible(Graphic& graphic) const;
    /// Whether a mask, a parent's clip or the screen's edge cuts away some of what the graphic draws.
    bool Clipped(Graphic& graphic) const;

private:
    template <class Measure>
    std::optional<Rect> OverSubtree(const SceneObject& object, const Measure& measure) const;

    DrawList _list;
    std::unordered_map<const Graphic*, DrawState> _states;
};

/// Some of the text does not show: it lost lines or characters to fit its box, or it is clipped.
bool IsCut(Text& text, const OnScreen& onScreen);

}  // namespace lantern
