#pragma once

#include "engine/scene/LayoutGroup.h"

namespace lantern {

/// Lines its children up along one axis. Short of room, controlled children shrink from their preferred size towards
/// their minimum; spare room goes to the flexible ones.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Sizes the children by what they ask for. Otherwise they keep their size and are only moved.
    bool controlWidth = false;
    bool controlHeight = false;
    /// Makes every child flexible.
    bool expandWidth = false;
    bool expandHeight = false;

    SizeHint Measure(Axis axis) const override;
    void Describe(Fields& fields) override;

protected:
    explicit LinearLayout(Axis direction) : _direction(direction) {}

private:
    void Plan(Axis axis, std::vector<Slot>& slots) const override;
    void PlanAlong(Axis axis, std::vector<Slot>& slots) const;
    void PlanAcross(Axis axis, std::vector<Slot>& slots) const;
    bool Controls(Axis axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
    SizeHint HintOf(const SceneObject& child, Axis axis) const;
    Slot SlotIn(SceneObject& child, Axis axis, float start, float room) const;

    Axis _direction;
};

/// From left to right.
class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(kHorizontal) {}
};

/// From top to bottom.
class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(kVertical) {}
};

}  // namespace lantern
