/*
 * Switches the draw state's layering to layer and leaves its other fields alone.
 */
#include "engine/scene/OverlayLayer.h"

#include "engine/scene/DrawList.h"

namespace lantern {

LANTERN_COMPONENT(OverlayLayer);

void OverlayLayer::Affect(DrawState& state) const {
    state.layering = DrawState::Layering::Layer;
}

}  // namespace lantern
