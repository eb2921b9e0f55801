#pragma once

#include "engine/resources/Sprite.h"
#include "engine/resources/Texels.h"

namespace lantern {

class Texture;

/// Brings a sprite's pixels into textures, from its file or its picture. A file that cannot be read is reported, once,
/// and comes out clear.
class SpritePixels {
public:
    explicit SpritePixels(SpriteRef sprite);

    /// Nobody else can ask for the sprite any more.
    bool IsOrphan() const { return _sprite.use_count() == 1; }
    /// In texels. The last column or row of a halved level may count only in part.
    Vec2 Size(int level) const { return Vec2(_size) / static_cast<float>(1 << level); }
    glm::ivec2 PaddedSize(int level) const;
    /// A part that is opaque however that level is filtered, from (0, 0) at the bottom left to (1, 1). May be empty.
    Rect OpaqueCore(int level) const;

    /// Writes a padded level with its top left at `corner`.
    void Write(int level, const Texture& texture, glm::ivec2 corner);
    /// The first level, without padding.
    Texels Whole();

private:
    /// Runs `read` on the file, unless that has failed before. Returns whether it went well.
    bool TryFile(const auto& read);

    SpriteRef _sprite;
    glm::ivec2 _size{1};
    Texels::Box _opaqueCore;
    bool _isBroken = false;
};

}  // namespace lantern
