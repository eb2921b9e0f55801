#pragma once

#include "engine/scene/Geometry.h"

namespace lantern {

class SceneObject;

/// Where a scene object's rectangle lies in its parent's, and so on screen.
///
/// The anchors are fractions of the parent's rectangle. The rectangle is the box between them, grown by the size
/// delta, with its pivot moved by the anchored position. Local space has its origin at the pivot. World space has its
/// origin at the centre of the screen, in layout units.
class Pose {
public:
    /// Everything that a layout says about the rectangle.
    struct Placement {
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 anchoredPosition{0};
        Vec2 sizeDelta{100};
        Vec2 scale{1};
        /// Degrees, counter-clockwise.
        float rotation = 0;
    };

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement);

    Vec2 AnchorMin() const { return _placement.anchorMin; }
    Vec2 AnchorMax() const { return _placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _placement.pivot; }
    void SetPivot(Vec2 pivot) { Change(_placement.pivot, pivot); }
    Vec2 AnchoredPosition() const { return _placement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(_placement.anchoredPosition, position); }
    Vec2 SizeDelta() const { return _placement.sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(_placement.sizeDelta, delta); }
    Vec2 Scale() const { return _placement.scale; }
    void SetScale(Vec2 scale) { Change(_placement.scale, scale); }
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    float Rotation() const { return _placement.rotation; }
    void SetRotation(float degrees) { Change(_placement.rotation, degrees); }

    /// From the lower-left anchor to the lower-left corner, and from the upper-right anchor to that corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Makes it fill its parent, at scale 1.
    void Stretch();

    /// The rectangle in local space.
    const Rect& LocalRect() const { return Resolved().rect; }
    Vec2 Size() const { return LocalRect().Size(); }
    /// Sets the size itself, whatever the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// The pivot in the parent's local space.
    Vec2 LocalPosition() const { return AnchorPoint() + AnchoredPosition(); }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    /// The pivot in world space.
    Vec2 WorldPosition() const { return WorldMatrix().origin; }
    void SetWorldPosition(Vec2 position);

    /// From local space to world space.
    const Affine& WorldMatrix() const { return Resolved().world; }
    Vec2 LocalToWorld(Vec2 point) const { return WorldMatrix().Point(point); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldMatrix().Inverse().Point(point); }
    /// The box around the rectangle, in world space.
    Rect WorldBounds() const { return WorldMatrix().Bounds(LocalRect()); }

private:
    friend class SceneObject;
    Pose() = default;

    struct Derived {
        Rect rect;
        Affine world;
    };

    template <class T>
    void Change(T& value, T to) {
        if (value == to) return;
        value = to;
        Invalidate();
    }
    void Invalidate();
    const Derived& Resolved() const {
        if (_stale) Resolve();
        return _derived;
    }
    void Resolve() const;
    void RestoreWorldPose(const Affine& world, Vec2 size);
    const SceneObject& Self() const;
    Rect AnchorBox() const;
    Vec2 AnchorPoint() const { return AnchorBox().At(Pivot()); }

    Placement _placement;
    mutable Derived _derived;
    mutable bool _stale = true;
};

}  // namespace lantern
