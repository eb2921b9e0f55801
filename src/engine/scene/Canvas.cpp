/*
 * Applies a canvas's sorting order in two ways: `Affect` writes it into a draw state, while
 * `OrderOf` finds it for a single object by climbing the hierarchy.
 */
#include "engine/scene/Canvas.h"

#include "engine/scene/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(Canvas);

int Canvas::OrderOf(const SceneObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->Enabled() && canvas->overrideSorting) return canvas->sortingOrder;
    // The nearest enabled canvas that overrides wins; without one the order is 0.
    return object.Parent() ? OrderOf(*object.Parent()) : 0;
}

void Canvas::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("overrideSorting", overrideSorting);
    fields("sortingOrder", sortingOrder);
}

void Canvas::Affect(DrawState& state) const {
    if (!overrideSorting) return;
    state.order = sortingOrder;
    state.clip = DrawState::kUnclipped;
}

}  // namespace lantern
