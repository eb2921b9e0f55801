/*
 * Folds a group's fade and touch setting into the draw state it is handed.
 */
#include "engine/scene/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/DrawList.h"
#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("alpha", alpha);
    fields("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::Affect(DrawState& state) const {
    state.alpha *= std::clamp(alpha, 0.0f, 1.0f);
    // Only ever turns touches off, so a group cannot restore them.
    state.takesTouches = state.takesTouches && blocksRaycasts;
}

}  // namespace lantern
