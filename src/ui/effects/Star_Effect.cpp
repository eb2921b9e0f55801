/*
 * Feeds the settings of the component to the shader as material parameters. OnEnable puts the
 * material on the graphic and Refresh copies the fields into it. Nothing here watches the fields,
 * so a later change shows only after another Refresh.
 */
#include "ui/effects/Star_Effect.h"

#include "engine/render/Graphic.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(Star_Effect);

void Star_Effect::Describe(Fields& fields) {
    MeshModifier::Describe(fields);
    fields("noise", noise);
    fields("noise_TillingAndOffset", noise_TillingAndOffset);
    fields("speed", speed);
    fields("roatateStartAngle", roatateStartAngle);
    fields("rotateSpeed", rotateSpeed);
    fields("lightIntensity", lightIntensity);
}

void Star_Effect::OnEnable() {
    MeshModifier::OnEnable();
    // The material comes before Refresh, which writes to whichever one the graphic holds at that
    // moment.
    if (GetGraphic()) GetGraphic()->SetMaterial(Material::FromShader("star_effect"));
    Refresh();
}

void Star_Effect::Refresh() const {
    // Without a graphic or a material there is nothing to write to, and the settings stay in the
    // fields.
    Material* material = GetGraphic() ? GetGraphic()->GetMaterial().get() : nullptr;
    if (!material) return;
    material->SetFloat("_LightIntensity", lightIntensity);
    material->SetFloat("_Speed", speed);
    material->SetFloat("_Angle", roatateStartAngle);
    material->SetFloat("_RotateSpeed", rotateSpeed);
    material->SetTexture("_Noise", noise);
    material->SetVector("_Noise_TillingAndOffset", noise_TillingAndOffset);
    material->SetVector("_PosWS_Origin", Vec4(Object().WorldPosition(), 0, 0));
}

}  // namespace lantern
