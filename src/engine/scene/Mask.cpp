/*
 * Narrows the inherited clip to the world-space box around the object's padded rectangle, so under
 * nested masks only their common area stays visible.
 */
#include "engine/scene/Mask.h"

#include "engine/scene/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(Mask);

void Mask::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("padding", padding);
}

void Mask::Affect(DrawState& state) const {
    state.clip = state.clip.Intersection(Object().WorldMatrix().Bounds(padding.Shrink(Object().LocalRect())));
}

}  // namespace lantern
