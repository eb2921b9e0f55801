#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace lantern {

/// Lets a clip sweep a gleam across a graphic that has the material "effects/flash". It writes to the material in use,
/// so all who share that flash together.
class FlashForAnimation : public Component {
public:
    /// The gleam enters at 0 and has left at 1.
    float offset = 0;

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    /// After the clips, so that the frame shows this frame's value.
    void LateUpdate() override;

private:
    MaterialRef _material;
};

}  // namespace lantern
