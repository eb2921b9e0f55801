#pragma once

#include "engine/scene/Component.h"

namespace lantern {

/// Draws its object and all below it after everything else in the nearest `OverlayLayer` above it, as a glow that no
/// later sibling of its owner may cut. It keeps the order, fade and clip it inherits. Without a layer above it, it is
/// drawn in its place.
class Overlay : public Component {
public:
    void Affect(DrawState& state) const override;
};

}  // namespace lantern
