#pragma once

#include "engine/render/MeshModifier.h"

namespace lantern {

/// Draws a shifted copy of its graphic, in one colour, behind it.
class Shadow : public MeshModifier {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    /// Whether the copy fades with the graphic.
    bool useGraphicAlpha = true;

    void ModifyMesh(Mesh& mesh) override;
    void Describe(Fields& fields) override;

protected:
    /// Turns the vertices from `start` on into a shadow, and appends them as they were.
    void ApplyShadow(Mesh& mesh, std::size_t start, Vec2 offset) const;
};

}  // namespace lantern
