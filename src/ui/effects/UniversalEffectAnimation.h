#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace lantern {

/// Lets a clip burn a graphic away, through a private copy of a material such as "effects/dissolve".
class UniversalEffectAnimation : public Component {
public:
    /// Whole at 0, gone at 1.
    float dissolve = 0;
    MaterialRef BaseMaterial;

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    /// After the clips, so that the frame shows this frame's value.
    void LateUpdate() override;

private:
    MaterialRef _material;
};

}  // namespace lantern
