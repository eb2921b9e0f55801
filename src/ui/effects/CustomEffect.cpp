/*
 * Carries the effect's settings to the shader and asks for a new mesh whenever they change. Start
 * gives the graphic its material, and from then on _Refresh is the one path by which values and
 * keywords reach it. Some settings act on the vertices instead, so every refresh also marks those
 * dirty. The mesh step in turn leaves its bounds in _vertexMinAndMax, which go to the shader with
 * the other properties.
 */
#include "ui/effects/CustomEffect.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"

// The settings and the material. What happens to the vertices is in CustomEffectMesh.cpp.

namespace lantern {

LANTERN_COMPONENT(CustomEffect);

// ShadowScale, IsText and EnableVertexColorMode are not described: the first is set from code, the
// other two are worked out in _Refresh.
void CustomEffect::Describe(Fields& fields) {
    MeshModifier::Describe(fields);
    fields("EnableGradient", EnableGradient);
    fields("GradientColor1", GradientColor1);
    fields("GradientColor2", GradientColor2);
    fields("GradientColor3", GradientColor3);
    fields("GradientColor4", GradientColor4);
    fields("GradientRange", GradientRange);
    fields("GradientSmoothRange", GradientSmoothRange);
    fields("GradientIntensity", GradientIntensity);
    fields("GradientRotation", GradientRotation);
    fields("EnableOutline", EnableOutline);
    fields("OutlineColor", OutlineColor);
    fields("OutlineWidth", OutlineWidth);
    fields("EnableShadow", EnableShadow);
    fields("ShadowOffset", ShadowOffset);
    fields("ShadowColor", ShadowColor);
    fields("EnableUnderline", EnableUnderline);
    fields("UnderlineHeight", UnderlineHeight);
    fields("UnderlineOffset", UnderlineOffset);
    fields("UnderlineColor", UnderlineColor);
}

void CustomEffect::OnFieldsChanged() {
    _Refresh();
}

void CustomEffect::Start() {
    // With no graphic, _hasMaterial stays false and later refreshes touch no material.
    if (!GetGraphic()) return;
    GetGraphic()->SetMaterial(Material::FromShader("custom_effect"));
    _hasMaterial = true;
    _Refresh();
}

void CustomEffect::_Refresh() {
    // Looked up on every refresh, so a text added later counts from the next one. The mesh step
    // paints the four-corner gradient only when this is true.
    IsText = EnableVertexColorMode = Object().GetComponent<Text>() != nullptr;
    // Before Start the graphic still has some other material, which must not receive these values.
    if (_hasMaterial && GetGraphic() && GetGraphic()->GetMaterial()) {
        SetProperties(*GetGraphic()->GetMaterial());
        SetKeywords(*GetGraphic()->GetMaterial());
    }
    // Outside the condition, because the outline's margin, the corner colours and the underline
    // are built into the mesh, with or without the material.
    SetVerticesDirty();
}

// GradientColor3 and GradientColor4 are not sent; they reach a text through its vertex colours.
void CustomEffect::SetProperties(Material& material) const {
    material.SetFloat("_UnderlineHeight", UnderlineHeight);
    material.SetFloat("_UnderlineOffset", UnderlineOffset);
    material.SetFloat("_GradientIntensity", GradientIntensity);
    material.SetColor("_GradientColor1", GradientColor1);
    material.SetColor("_GradientColor2", GradientColor2);
    material.SetFloat("_GradientRange", GradientRange);
    material.SetFloat("_GradientSmoothRange", GradientSmoothRange);
    material.SetFloat("_GradientRotation", GradientRotation);
    material.SetColor("_OutlineColor", OutlineColor);
    material.SetFloat("_OutlineWidth", OutlineWidth);
    material.SetVector("_ShadowOffset", Vec4(ShadowOffset, 0, 0));
    material.SetColor("_ShadowColor", ShadowColor);
    material.SetFloat("_ShadowScale", ShadowScale);
    material.SetColor("_UnderlineColor", UnderlineColor);
    // The lower corner goes in x and y, the upper one in z and w.
    material.SetVector("_VertexMinAndMax", Vec4(_vertexMinAndMax.min, _vertexMinAndMax.max));
}

void CustomEffect::SetKeywords(Material& material) const {
    material.SetKeyword("_IsText", IsText);
    material.SetKeyword("_EnableGradient", EnableGradient);
    material.SetKeyword("_EnableVertexColorMode", EnableVertexColorMode);
    material.SetKeyword("_EnableOutline", EnableOutline);
    material.SetKeyword("_EnableShadow", EnableShadow);
    material.SetKeyword("_EnableUnderline", EnableUnderline);
}

}  // namespace lantern
