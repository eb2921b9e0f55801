#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Geometry.h"

namespace lantern {

/// Clips the drawing and the touches of its object, and of all below it, to the box around its rectangle.
class Mask : public Component {
public:
    Insets padding;

    void Describe(Fields& fields) override;
    void Affect(DrawState& state) const override;
};

}  // namespace lantern
