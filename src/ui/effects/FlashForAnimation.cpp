/*
 * Copies the animated offset into the material's _Offset every frame.
 */
#include "ui/effects/FlashForAnimation.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(FlashForAnimation);

void FlashForAnimation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("offset", offset);
}

void FlashForAnimation::Start() {
    // Fetched once, so a material given to the graphic later is not followed. Without a graphic,
    // LateUpdate does nothing.
    if (const auto* graphic = Object().GetComponent<Graphic>()) _material = graphic->GetMaterial();
}

void FlashForAnimation::LateUpdate() {
    if (_material) _material->SetFloat("_Offset", offset);
}

}  // namespace lantern
