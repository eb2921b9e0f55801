#include "drive/OnScreen.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/host/Device.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/ShrinkText.h"

namespace lantern {

namespace {

// Fainter than this, a graphic is not seen: a fade that has all but finished.
constexpr float kLeastAlpha = 0.01f;
/// In screen pixels: how far a glyph's box may reach past a clip, for the rounding of the edges.
constexpr float kClipTolerance = 0.5f;

std::optional<Rect> Joined(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return a ? a : b;
    return a->Including(b->min).Including(b->max);
}

/// The box around a world rectangle's corners on the screen, for objects that are turned or scaled.
Rect WorldToScreen(const SceneObject& object, const Rect& local) {
    const Scene& scene = Scene::Instance();
    const Vec2 first = scene.WorldToScreen(object.LocalToWorld(local.min));
    Rect box{first, first};
    for (const Vec2 corner : {Vec2(local.max.x, local.min.y), local.max, Vec2(local.min.x, local.max.y)}) {
        box = box.Including(scene.WorldToScreen(object.LocalToWorld(corner)));
    }
    return box;
}

}  // namespace

OnScreen::OnScreen() {
    for (const DrawItem& item : _list.Collect()) _states.emplace(item.graphic, item.state);
}

std::optional<Rect> OnScreen::Drawn(Graphic& graphic) const {
    const auto state = _states.find(&graphic);
    if (state == _states.end() || state->second.alpha * graphic.Alpha() < kLeastAlpha) return std::nullopt;
    const Mesh& mesh = graphic.GetMesh();
    if (mesh.vertices.empty()) return std::nullopt;
    return WorldToScreen(graphic.Object(), mesh.Bounds());
}

std::optional<Rect> OnScreen::Visible(Graphic& graphic) const {
    const auto drawn = Drawn(graphic);
    if (!drawn) return std::nullopt;
    const Scene& scene = Scene::Instance();
    const Rect& clip = _states.at(&graphic).clip;
    const Rect screenClip{scene.WorldToScreen(clip.min), scene.WorldToScreen(clip.max)};
    const Rect screen{Vec2(0), Device::Current().screenSize};
    const Rect visible = drawn->Intersection(screenClip).Intersection(screen);
    return visible.Empty() ? std::nullopt : std::optional(visible);
}

bool OnScreen::Clipped(Graphic& graphic) const {
    const auto drawn = Drawn(graphic);
    // Scaled to nothing, as at the start of a pop, it shows nothing that could be cut.
    if (!drawn || drawn->Empty()) return false;
    const auto visible = Visible(graphic);
    if (!visible) return true;
    const Vec2 lost = glm::max(visible->min - drawn->min, drawn->max - visible->max);
    return std::max(lost.x, lost.y) > kClipTolerance;
}

template <class Measure>
std::optional<Rect> OnScreen::OverSubtree(const SceneObject& object, const Measure& measure) const {
    std::optional<Rect> box;
    for (Graphic* graphic : object.GetComponentsInChildren<Graphic>()) box = Joined(box, measure(*graphic));
    return box;
}

std::optional<Rect> OnScreen::Drawn(const SceneObject& object) const {
    return OverSubtree(object, [this](Graphic& graphic) { return Drawn(graphic); });
}

std::optional<Rect> OnScreen::Visible(const SceneObject& object) const {
    return OverSubtree(object, [this](Graphic& graphic) { return Visible(graphic); });
}

bool IsCut(Text& text, const OnScreen& onScreen) {
    auto* fitted = dynamic_cast<ShrinkText*>(&text);
    return (fitted ? fitted->IsCut() : text.Layout().IsCut()) || onScreen.Clipped(text);
}

}  // namespace lantern
