#pragma once

#include <memory>
#include <string>

#include "engine/scene/Geometry.h"

namespace lantern {

struct Picture;
struct Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

/// A named picture and its measures, in layout units. Its pixels are read only when it is first drawn.
struct Sprite {
    /// Without its atlas: "btn_primary".
    std::string name;
    Vec2 size{0};
    /// The transparent margins that were cut from the stored pixels.
    Insets trim;
    /// The borders that a sliced image does not stretch.
    Insets slice;
    bool opaque = false;
    /// The full path of a shipped sprite's pixels; sprites that share a drawing share it.
    std::string file;
    /// The pixels of a sprite made at run time.
    std::shared_ptr<const Picture> picture;

    /// One unit per pixel.
    static SpriteRef FromPicture(Picture picture, std::string name = {});
};

}  // namespace lantern
