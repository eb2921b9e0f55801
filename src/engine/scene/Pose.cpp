/*
 * Derives a rectangle and world matrix from the placement on demand. Setters store a value and
 * mark the object and everything below it stale; the next read resolves it, pulling the parent's
 * results up to date first. An object is therefore fresh only while all its ancestors are, which
 * is what lets invalidation stop early.
 */
#include "engine/scene/Pose.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/scene/SceneObject.h"

namespace lantern {

void Pose::SetPlacement(const Placement& placement) {
    _placement = placement;
    Invalidate();
}

void Pose::SetAnchors(Vec2 min, Vec2 max) {
    Change(_placement.anchorMin, min);
    Change(_placement.anchorMax, max);
}

// The inverse of `OffsetMin` and `OffsetMax`: offsets 10 and -10 with pivot 0.5 give size delta
// -20 and anchored position 0.
void Pose::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

void Pose::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
    SetScale(1);
}

void Pose::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorBox().Size());
}

void Pose::SetWorldPosition(Vec2 position) {
    const SceneObject* parent = Self().Parent();
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

void Pose::Invalidate() {
    // Resolving an object resolves all above it, so below a stale object everything is stale already.
    if (_stale) return;
    _stale = true;
    for (SceneObject* child : Self().Children()) child->Invalidate();
}

void Pose::Resolve() const {
    const Rect anchors = AnchorBox();
    const Vec2 size = anchors.Size() + SizeDelta();
    const Affine local = Affine::From(anchors.At(Pivot()) + AnchoredPosition(), Rotation(), Scale());
    const SceneObject* parent = Self().Parent();
    _derived.rect = {-size * Pivot(), size * (1.0f - Pivot())};
    _derived.world = parent ? parent->WorldMatrix() * local : local;
    _stale = false;
}

void Pose::RestoreWorldPose(const Affine& world, Vec2 size) {
    const Affine& parentWorld = Self().Parent()->WorldMatrix();
    // A parent squashed to zero area has no inverse, so the placement stays as it is.
    if (parentWorld.Determinant() == 0) return;
    const Affine local = parentWorld.Inverse() * world;
    // A mirror in x is a mirror in y turned half round; keep the one the object had.
    const Vec2 xAxis = Scale().x < 0 ? -local.xAxis : local.xAxis;
    const float width = std::copysign(glm::length(xAxis), Scale().x);
    SetRotation(glm::degrees(std::atan2(xAxis.y, xAxis.x)));
    // The determinant is the product of both scales, so dividing by the x scale yields y with its
    // sign. At zero width only the length of the y axis is left to go by.
    SetScale({width, width == 0 ? glm::length(local.yAxis) : local.Determinant() / width});
    SetSize(size);
    SetLocalPosition(local.origin);
}

const SceneObject& Pose::Self() const {
    return static_cast<const SceneObject&>(*this);
}

Rect Pose::AnchorBox() const {
    const SceneObject* parent = Self().Parent();
    if (!parent) return {};
    const Rect& area = parent->LocalRect();
    return {area.At(AnchorMin()), area.At(AnchorMax())};
}

}  // namespace lantern
