/*
 * Switches the draw state's layering to overlay and leaves its other fields alone.
 */
#include "engine/scene/Overlay.h"

#include "engine/scene/DrawList.h"

namespace lantern {

LANTERN_COMPONENT(Overlay);

void Overlay::Affect(DrawState& state) const {
    state.layering = DrawState::Layering::Overlay;
}

}  // namespace lantern
