#pragma once

#include "engine/controls/ScrollBar.h"

namespace lantern {

/// The feel of everything that scrolls: dragging, coasting, elastic ends, the wheel and the scroll bar. What moves is
/// up to the subclass. It runs on real time, so the time scale does not change it.
class Scroller : public Component, public DragHandler, public WheelHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled beyond its ends, and springs back.
    bool elastic = true;
    bool inertia = true;

    /// The window on the content: the part "Viewport", or else the scroller's own object.
    SceneObject& Viewport() const { return _viewport ? *_viewport : Object(); }

    /// How far the viewport's top left lies to the right of and below the content's.
    virtual Vec2 Offset() const = 0;
    /// The largest offset within the ends.
    Vec2 Range() const;
    /// Stops all movement and goes there, or as near as the ends allow.
    void JumpTo(Vec2 offset);

    /// (0, 1) shows the top left of the content, (1, 0) its bottom right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }
    void StopMovement() { _velocity = _wheelDistance = Vec2(0); }

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

protected:
    virtual Vec2 ContentSize() const = 0;
    virtual void SetOffset(Vec2 offset) = 0;
    /// Brings `ContentSize` up to date.
    virtual void MeasureContent() {}
    /// The player or a jump has taken over from whatever was moving the content.
    virtual void OnTakenOver() {}

    Vec2 Clamped(Vec2 offset) const;

    // An override of any of these calls this version too.
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vec2 Axes() const { return {horizontal, vertical}; }
    void Move(Vec2 distance);
    void Coast(float seconds);
    float CoastAlong(Axis axis, float overshoot, float seconds);
    bool IsCaughtByFinger() const;
    void ShowBar() const;

    OptionalPart<SceneObject> _viewport{this, "Viewport"};
    OptionalPart<ScrollBar> _bar{this, "ScrollBar"};
    Vec2 _velocity{0};
    /// What the wheel has asked for and has not yet been scrolled.
    Vec2 _wheelDistance{0};
    Vec2 _draggedThisFrame{0};
    bool _dragging = false;
};

}  // namespace lantern
