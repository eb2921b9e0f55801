/*
 * Wraps a picture made at run time as a sprite without a file.
 */
#include "engine/resources/Sprite.h"

#include "engine/resources/Picture.h"

namespace lantern {

SpriteRef Sprite::FromPicture(Picture picture, std::string name) {
    // Taken first, since `picture` is moved from below.
    const Vec2 size(picture.width, picture.height);
    return std::make_shared<Sprite>(
        Sprite{.name = std::move(name), .size = size, .picture = std::make_shared<Picture>(std::move(picture))});
}

}  // namespace lantern
