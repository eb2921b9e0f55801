#pragma once

#include "engine/render/MeshModifier.h"

namespace lantern {

/// Gives a shader, in uv1, a coordinate from 0 to 1 across the whole graphic, however many quads that is made of.
/// Along an axis without extent it is 0.
class ReconstructUV : public MeshModifier {
public:
    void Refresh() const { SetVerticesDirty(); }
    void ModifyMesh(Mesh& mesh) override;
};

}  // namespace lantern
