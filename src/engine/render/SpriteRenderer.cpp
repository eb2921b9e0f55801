/*
 * Turns the sprite into a single quad that covers only its trimmed part, or into nothing without a
 * sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteShapes.h"
#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(SpriteRenderer);

Rect SpriteRenderer::SpriteBounds() const {
    // A 200 by 100 sprite gives a half of 1 by 0.5.
    const Vec2 half = _sprite ? _sprite->size / (2 * kSpriteUnitsPerLocalUnit) : Vec2(0);
    return {-half, half};
}

void SpriteRenderer::BuildMesh(Mesh& mesh) {
    if (_sprite) mesh.AddQuad(TrimmedFrame(_sprite, SpriteBounds()), GetColor(), _sprite);
}

void SpriteRenderer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
}

}  // namespace lantern
