/*
 * Forwards each request to whichever component the object carries, looked up anew at every call.
 * Scales pass through NaturalScale first, so callers use the same numbers for widgets and for
 * world sprites.
 */
#include "ui/extensions/SceneObjectExtension.h"

#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"

namespace lantern {
namespace {

// The factor between a caller's scale and the one stored on the object; 1 for anything without a
// SpriteRenderer.
float NaturalScale(const SceneObject& object) {
    return object.GetComponent<SpriteRenderer>() ? SpriteRenderer::kSpriteUnitsPerLocalUnit : 1;
}

}  // namespace

void SceneObjectExtension::SetParent(SceneObject& object, SceneObject& parent) {
    // Read before the parent changes and written back afterwards, so the local position holds
    // whatever the change does to it.
    const Vec2 position = object.LocalPosition();
    object.SetParent(&parent);
    object.SetLocalPosition(position);
}

void SceneObjectExtension::SetScale(SceneObject& object, float scale) {
    object.SetScale(scale * NaturalScale(object));
}

void SceneObjectExtension::SetScaleX(SceneObject& object, float scale) {
    // The other axis is passed on as stored. It already contains the natural scale, and
    // multiplying again would enlarge a sprite at every call.
    object.SetScale({scale * NaturalScale(object), object.Scale().y});
}

void SceneObjectExtension::SetScaleY(SceneObject& object, float scale) {
    object.SetScale({object.Scale().x, scale * NaturalScale(object)});
}

void SceneObjectExtension::SetText(const SceneObject& object, std::string text) {
    if (auto* label = object.GetComponent<Text>()) label->SetText(std::move(text));
}

void SceneObjectExtension::SetSprite(const SceneObject& object, const SpriteRef& sprite) {
    // Both kinds are tried, so an object with both components gets the sprite in both.
    if (auto* image = object.GetComponent<Image>()) image->SetSprite(sprite);
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
}

void SceneObjectExtension::SetColor(const SceneObject& object, Color color) {
    if (auto* graphic = object.GetComponent<Graphic>()) graphic->SetColor(color);
}

void SceneObjectExtension::SetAlpha(const SceneObject& object, float alpha) {
    if (auto* graphic = object.GetComponent<Graphic>()) graphic->SetAlpha(alpha);
}

}  // namespace lantern
