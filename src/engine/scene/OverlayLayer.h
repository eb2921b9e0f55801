#pragma once

#include "engine/scene/Component.h"

namespace lantern {

/// Where the overlays below its object are drawn: after all else that lies below it, and before what follows it.
class OverlayLayer : public Component {
public:
    void Affect(DrawState& state) const override;
};

}  // namespace lantern
