#pragma once

#include "engine/scene/Component.h"

namespace lantern {

/// Fades its object and all below it, and can let touches pass through them. An alpha of 0 alone does not.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;

    void Describe(Fields& fields) override;
    void Affect(DrawState& state) const override;
};

}  // namespace lantern
