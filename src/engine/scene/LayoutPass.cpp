/*
 * Lays out controllers in two ways. `Run` works through a list that they join in `OnEnable`,
 * sorted by depth, while `RebuildNow` walks one subtree recursively and needs no list. Both finish
 * the width before the height, fit from the inside out because a parent's size depends on its
 * children, and then place from the outside in because a child's room depends on its parent.
 */
#include "engine/scene/LayoutPass.h"

#include <algorithm>
#include <utility>

#include "engine/host/Logger.h"
#include "engine/host/RunInstance.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

namespace {

int DepthOf(const SceneObject& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

LayoutController* EnabledController(Component& component) {
    // Asks for `Enabled` and not `IsActiveAndEnabled`, so `RebuildNow` also works on a subtree
    // whose ancestors are inactive.
    return component.Enabled() ? dynamic_cast<LayoutController*>(&component) : nullptr;
}

}  // namespace

void LayoutController::OnEnable() {
    // A controller disabled and enabled again between two passes is still listed, and the flag
    // keeps it from being entered twice.
    if (!std::exchange(_inPass, true)) RunInstance<LayoutPass>()._entries.push_back({this});
}

void LayoutPass::Run() {
    std::vector<Entry>& entries = RunInstance<LayoutPass>()._entries;
    std::erase_if(entries, [](const Entry& entry) {
        // The assignment is intended: an entry that is dropped also clears its controller's flag,
        // so the next `OnEnable` can list it again. A destroyed controller is dropped before it is
        // touched.
        return !entry.controller || !(entry.controller->_inPass = entry.controller->IsActiveAndEnabled());
    });
    // Depths are computed anew in each pass, since an object's place in the hierarchy may have
    // changed.
    for (Entry& entry : entries) entry.depth = DepthOf(entry.controller->Object());
    std::ranges::sort(entries, {}, &Entry::depth);

    Guarded([&] {
        for (const Axis axis : {kHorizontal, kVertical}) {
            // A group measures its children as they are, so the innermost fitters go first.
            for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) entry->controller->FitSelf(axis);
            for (const Entry& entry : entries) entry.controller->PlaceChildren(axis, /*force=*/false);
        }
    });
}

void LayoutPass::RebuildNow(SceneObject& object) {
    for (const Axis axis : {kHorizontal, kVertical}) {
        FitTree(object, axis);
        PlaceTree(object, axis);
    }
}

void LayoutPass::FitTree(SceneObject& object, Axis axis) {
    for (SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) FitTree(*child, axis);
    }
    for (const auto& component : object.Components()) {
        if (LayoutController* controller = EnabledController(*component)) controller->FitSelf(axis);
    }
}

void LayoutPass::PlaceTree(SceneObject& object, Axis axis) {
    for (const auto& component : object.Components()) {
        // Forced, so children that were moved since the last pass return to their places even when
        // the plan is unchanged.
        if (LayoutController* controller = EnabledController(*component)) controller->PlaceChildren(axis, true);
    }
    for (SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) PlaceTree(*child, axis);
    }
}

}  // namespace lantern
