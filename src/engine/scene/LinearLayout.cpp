/*
 * Places members one after another along `_direction` and side by side in the same room across it.
 * `HintOf` gives what each child asks for, `Measure` combines these into the group's own hint, and
 * `PlanAlong` shares out the actual length using the same hints. `SlotIn` then decides whether a
 * child fills its room or keeps its size within it.
 */
#include "engine/scene/LinearLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(RowLayout);
LANTERN_COMPONENT(ColumnLayout);

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("controlWidth", controlWidth);
    fields("controlHeight", controlHeight);
    fields("expandWidth", expandWidth);
    fields("expandHeight", expandHeight);
}

SizeHint LinearLayout::HintOf(const SceneObject& child, Axis axis) const {
    const float length = child.Size()[axis];
    // A child whose length is not controlled counts with its current length as both minimum and
    // preferred, so it is never planned smaller.
    SizeHint hint = Controls(axis) ? MeasureObject(child, axis) : SizeHint{length, length, 0};
    if (axis == kHorizontal ? expandWidth : expandHeight) hint.flexible = std::max(hint.flexible, 1.0f);
    return hint;
}

SizeHint LinearLayout::Measure(Axis axis) const {
    const bool along = axis == _direction;
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    const auto& members = Members();
    SizeHint total{0, 0, 0};
    for (const SceneObject* child : members) {
        const SizeHint hint = HintOf(*child, axis);
        total = {join(total.min, hint.min), join(total.preferred, hint.preferred), join(total.flexible, hint.flexible)};
    }
    // The check for an empty group also keeps the unsigned `size() - 1` from wrapping round.
    const float gaps = along && !members.empty() ? spacing * static_cast<float>(members.size() - 1) : 0;
    const float fixed = gaps + PaddingAlong(axis);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayout::Plan(Axis axis, std::vector<Slot>& slots) const {
    axis == _direction ? PlanAlong(axis, slots) : PlanAcross(axis, slots);
}

void LinearLayout::PlanAlong(Axis axis, std::vector<Slot>& slots) const {
    // This also refills the buffer behind `Members`, so it has to come before the loop below.
    const SizeHint total = Measure(axis);
    const float available = Object().Size()[axis];
    const float give = total.preferred - total.min;
    // How far all children get from minimum to preferred length. With a minimum of 100, a
    // preferred length of 300 and 200 available it is 0.5, so each child gets half of its own
    // difference.
    const float comfort = give > 0 ? std::clamp((available - total.min) / give, 0.0f, 1.0f) : 0;
    // Space beyond the preferred total goes to children by weight: 400 available, 300 preferred
    // and a total weight of 2 give 50 per unit of weight.
    const float sparePerWeight = total.flexible > 0 ? std::max(available - total.preferred, 0.0f) / total.flexible : 0;
    const float used = total.min + give * comfort + sparePerWeight * total.flexible;

    // `used` includes the padding, which `AlignedStart` accounts for itself.
    float start = AlignedStart(axis, used - PaddingAlong(axis));
    for (SceneObject* child : Members()) {
        const SizeHint hint = HintOf(*child, axis);
        const float room = std::lerp(hint.min, hint.preferred, comfort) + hint.flexible * sparePerWeight;
        slots.push_back(SlotIn(*child, axis, start, room));
        start += room + spacing;
    }
}

void LinearLayout::PlanAcross(Axis axis, std::vector<Slot>& slots) const {
    for (SceneObject* child : Members()) {
        const SizeHint hint = HintOf(*child, axis);
        // A flexible child fills the room, while others stop at their preferred length. The
        // minimum wins over both: room 80, preferred 120 and minimum 100 give 100, which
        // overflows.
        const float room = std::max(hint.min, hint.flexible > 0 ? Room(axis) : std::min(hint.preferred, Room(axis)));
        slots.push_back(SlotIn(*child, axis, AlignedStart(axis, room), room));
    }
}

LayoutGroup::Slot LinearLayout::SlotIn(SceneObject& child, Axis axis, float start, float room) const {
    const float length = Controls(axis) ? room : child.Size()[axis];
    // An uncontrolled child is aligned within its share: length 100 in a room of 200 starts 50
    // further on at a share of 0.5.
    return {&child, start + (room - length) * LeadingShare(childAlignment)[axis], length};
}

}  // namespace lantern
