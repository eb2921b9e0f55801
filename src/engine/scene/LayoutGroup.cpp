/*
 * Holds what row, column and grid groups share: choosing the members, aligning content within the
 * padding and moving children. `PlaceChildren` has the subclass `Plan` its slots, compares them
 * with those applied last on that axis, and writes to the children only when something differs or
 * it is forced.
 */
#include "engine/scene/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

namespace {

bool TakesPart(const SceneObject& child) {
    return child.ActiveSelf() && !child.IsDoomed() && std::ranges::none_of(child.Components(), [](const auto& each) {
               const SizeSource* source = each->AsSizeSource();
               return source && each->Enabled() && source->IgnoresLayout();
           });
}

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("padding", padding);
    fields("childAlignment", childAlignment);
}

void LayoutGroup::OnEnable() {
    LayoutController::OnEnable();
    // Forgetting the slots makes the next pass place the members again, even if the plan is the
    // same as before the group was disabled.
    for (Applied& applied : _applied) applied.slots.clear();
}

const std::vector<SceneObject*>& LayoutGroup::Members() const {
    _members.clear();
    for (SceneObject* child : Object().Children()) {
        if (TakesPart(*child)) _members.push_back(child);
    }
    return _members;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == kHorizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(Axis axis) const {
    return Object().Size()[axis] - PaddingAlong(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const float leadingPadding = axis == kHorizontal ? padding.left : padding.top;
    // Space left over is split by the alignment. With a room of 300, a length of 200, a leading
    // padding of 10 and a share of 0.5, content starts at 60. Content longer than the room makes
    // the difference negative and sticks out on both sides at that share.
    return leadingPadding + (Room(axis) - length) * LeadingShare(childAlignment)[axis];
}

void LayoutGroup::PlaceChildren(Axis axis, bool force) {
    _planned.clear();
    Plan(axis, _planned);
    Applied& applied = _applied[axis];
    // A pooled child can leave and come back to the same slot within one frame, having lost its position.
    if (!force && _planned == applied.slots && applied.childrenAdded == Object().ChildrenAdded()) return;
    for (const Slot& slot : _planned) Apply(slot, axis);
    applied.slots = _planned;
    applied.childrenAdded = Object().ChildrenAdded();
}

void LayoutGroup::Apply(const Slot& slot, Axis axis) {
    SceneObject& child = *slot.child;
    Vec2 size = child.Size();
    size[axis] = slot.length;
    Vec2 position = child.AnchoredPosition();
    // The position is that of the pivot. Slots count downwards from the top while y runs up, hence
    // the minus signs: start 10, length 100 and a pivot of 0.5 give x = 60, or y = -60.
    position[axis] = axis == kHorizontal ? slot.start + slot.length * child.Pivot().x
                                         : -slot.start - slot.length * (1 - child.Pivot().y);
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition(position);
}

}  // namespace lantern
