#include "ui/extensions/SceneObjectExtension.h"

#include "engine/render/SpriteRenderer.h"

namespace lantern {

void SceneObjectExtension::SetScale(SceneObject& object, float scale) {
    object.SetScale(object.GetComponent<SpriteRenderer>() ? scale * SpriteRenderer::kSpriteUnitsPerLocalUnit : scale);
}

void SceneObjectExtension::SetParent(SceneObject& object, SceneObject& parent) {
    const Vec2 position = object.LocalPosition();
    object.SetParent(&parent);
    object.SetLocalPosition(position);
}

}  // namespace lantern
