#pragma once

#include "engine/render/MeshModifier.h"

namespace lantern {

class Material;
class Text;

/// Gives a text or an image a gradient, an outline, a shadow and an underline in one pass of the shader
/// "custom_effect". It costs a draw call, but no copies of the mesh. The shadow shows only as far out as the outline.
class CustomEffect : public MeshModifier {
public:
    /// Whether its object has a text. `_Refresh` sets both.
    bool IsText = false;
    bool EnableVertexColorMode = false;

    bool EnableGradient = false;
    /// Top left, top right, bottom left and bottom right of each glyph. An image runs from the first to the second.
    Color GradientColor1{1, 0, 0, 1};
    Color GradientColor2{0, 1, 0, 1};
    Color GradientColor3{0, 0, 1, 1};
    Color GradientColor4{1, 0.92156863f, 0.015686275f, 1};
    /// For an image: where the colours meet, how softly, how strongly, and the angle in degrees.
    float GradientRange = 0.5f;
    float GradientSmoothRange = 0.1f;
    float GradientIntensity = 1;
    float GradientRotation = 0;

    bool EnableOutline = false;
    Color OutlineColor = Color::White();
    float OutlineWidth = 0;

    bool EnableShadow = false;
    float ShadowScale = 1;
    Vec2 ShadowOffset{0};
    Color ShadowColor = Color::Black();

    bool EnableUnderline = false;
    float UnderlineHeight = 1.5f;
    /// How far the band's middle lies below the bottom of its line.
    float UnderlineOffset = 0;
    Color UnderlineColor = Color::White();

    /// Call it after changing a setting.
    void _Refresh();

    void ModifyMesh(Mesh& mesh) override;
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    void Start() override;

private:
    void SetProperties(Material& material) const;
    void SetKeywords(Material& material) const;
    void GrowQuads(Mesh& mesh);
    void PaintGradient(Mesh& mesh) const;
    void AddUnderline(Mesh& mesh, Text& text) const;

    /// The bounds of the last rebuild.
    Rect _vertexMinAndMax;
    bool _hasMaterial = false;
};

}  // namespace lantern
