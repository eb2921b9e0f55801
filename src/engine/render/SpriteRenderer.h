#pragma once

#include "engine/render/Graphic.h"

namespace lantern {

/// Shows a sprite centred on its object's pivot, whatever the rectangle. At a scale of 100 it has its own size.
class SpriteRenderer : public Graphic {
public:
    static constexpr float kSpriteUnitsPerLocalUnit = 100;

    const SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(const SpriteRef& sprite) { Change(_sprite, sprite); }
    /// In local space; empty without a sprite.
    Rect SpriteBounds() const;

    void Describe(Fields& fields) override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    SpriteRef _sprite;
};

}  // namespace lantern
