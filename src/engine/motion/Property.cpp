/*
 * Maps names such as "pos" or "scale.x" to a getter and a setter on a scene object, and reads or
 * writes the opacity of the component that fades it. The name table is built at compile time from
 * `Pose` member functions, so `Find` hands out pointers into static storage that callers need not
 * free. Fading takes two steps: `FaderOf` picks the component, which `AlphaOf` and `SetAlphaOf`
 * then work on.
 */
#include "engine/motion/Property.h"

#include <algorithm>
#include <array>

#include "engine/render/Graphic.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/SceneObject.h"

namespace lantern {
namespace {

using Getter = Vec2 (Pose::*)() const;
using Setter = void (Pose::*)(Vec2);

template <Getter Get, Setter Set>
constexpr PoseProperty Pair(std::string_view name) {
    // `Get` and `Set` are template arguments, so the lambdas capture nothing and convert to the
    // plain function pointers that `PoseProperty` holds.
    return {name, [](const SceneObject& object) { return Vec4((object.*Get)(), 0, 0); },
            [](SceneObject& object, Vec4 value) { (object.*Set)(Vec2(value)); }};
}

template <Getter Get, Setter Set, int Index>
constexpr PoseProperty Axis(std::string_view name) {
    return {name, [](const SceneObject& object) { return Vec4((object.*Get)()[Index]); },
            [](SceneObject& object, Vec4 value) {
                // Reads both axes so that writing one keeps the other: at (3, 5), setting "x" to 7
                // writes back (7, 5).
                Vec2 pair = (object.*Get)();
                pair[Index] = value.x;
                (object.*Set)(pair);
            }};
}

template <Getter Get, Setter Set>
constexpr std::array<PoseProperty, 3> PairAndAxes(std::string_view both, std::string_view x, std::string_view y) {
    return {Pair<Get, Set>(both), Axis<Get, Set, 0>(x), Axis<Get, Set, 1>(y)};
}

constexpr std::array kPairs{
    PairAndAxes<&Pose::AnchoredPosition, &Pose::SetAnchoredPosition>("pos", "x", "y"),
    PairAndAxes<&Pose::LocalPosition, &Pose::SetLocalPosition>("local", "local.x", "local.y"),
    PairAndAxes<&Pose::WorldPosition, &Pose::SetWorldPosition>("world", "world.x", "world.y"),
    PairAndAxes<&Pose::Scale, &Pose::SetScale>("scale", "scale.x", "scale.y"),
    PairAndAxes<&Pose::SizeDelta, &Pose::SetSizeDelta>("size", "width", "height"),
};

constexpr PoseProperty kRotation{"rotation", [](const SceneObject& object) { return Vec4(object.Rotation()); },
                                 [](SceneObject& object, Vec4 value) { object.SetRotation(value.x); }};

}  // namespace

const PoseProperty* PoseProperty::Find(std::string_view name) {
    for (const auto& family : kPairs) {
        if (const auto found = std::ranges::find(family, name, &PoseProperty::name); found != family.end())
            return found;
    }
    // Rotation is a single float and so stands outside the pair families.
    return name == kRotation.name ? &kRotation : nullptr;
}

Component& FaderOf(SceneObject& object) {
    if (auto* group = object.GetComponent<CanvasGroup>()) return *group;
    if (auto* graphic = object.GetComponent<Graphic>()) return *graphic;
    return object.AddComponent<CanvasGroup>();
}

float AlphaOf(Component& fader) {
    const Graphic* graphic = fader.AsGraphic();
    // The cast is unchecked, so a fader without a graphic must be a `CanvasGroup`.
    return graphic ? graphic->Alpha() : static_cast<CanvasGroup&>(fader).alpha;
}

void SetAlphaOf(Component& fader, float alpha) {
    // Clamped ahead of both branches, so 1.2 reaches either kind of fader as 1.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (Graphic* graphic = fader.AsGraphic()) return graphic->SetAlpha(alpha);
    static_cast<CanvasGroup&>(fader).alpha = alpha;
}

}  // namespace lantern
