#pragma once

#include "engine/render/MeshModifier.h"

namespace lantern {

/// Paints a text from one colour at its top to another at its bottom, in place of its own colour and alpha.
class FontGradient : public MeshModifier {
public:
    Color topColor = Color::White();
    Color bottomColor = Color::Black();

    void ModifyMesh(Mesh& mesh) override;
    void Describe(Fields& fields) override;
};

}  // namespace lantern
