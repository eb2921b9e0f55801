/*
 * Copies BaseMaterial once in Start, hands the copy to the object's Graphic, and writes dissolve
 * into it every frame, so animating the field is enough.
 */
#include "ui/effects/UniversalEffectAnimation.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(UniversalEffectAnimation);

void UniversalEffectAnimation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("dissolve", dissolve);
    fields("BaseMaterial", BaseMaterial);
}

void UniversalEffectAnimation::Start() {
    auto* graphic = Object().GetComponent<Graphic>();
    if (!graphic || !BaseMaterial) return;
    _material = BaseMaterial->Copy();
    graphic->SetMaterial(_material);
}

void UniversalEffectAnimation::LateUpdate() {
    // There is no copy when Start found no graphic or no BaseMaterial.
    if (_material) _material->SetFloat("_DissolveRange", dissolve);
}

}  // namespace lantern
