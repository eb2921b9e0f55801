/*
 * Brings a sprite's pixels to textures at a chosen halving level, taking them from its in-memory
 * picture or from its texel file. The constructor settles the size of the first level, from which
 * the sizes of the others follow. File reads go through TryFile, and its broken flag, once it
 * stays set, turns later reads into clear texels of the same size.
 */
#include "engine/render/gl/SpritePixels.h"

#include <algorithm>
#include <cstring>

#include "engine/host/Logger.h"
#include "engine/render/gl/Texture.h"
#include "engine/resources/Picture.h"
#include "engine/resources/TexelFile.h"

namespace lantern {

namespace {

/// Anything larger, such as a player's photo, is shrunk: no screen shows more, and not every GL takes more.
constexpr int kLongestSide = 4000;

bool HasPixels(const Picture& picture) {
    // The signs are tested first, because a negative side would become a huge unsigned number in
    // the product below.
    return picture.width > 0 && picture.height > 0 &&
           picture.rgba.size() >= sizeof(Texels::Texel) * picture.width * picture.height;
}

glm::ivec2 SizeAt(glm::ivec2 size, int level) {
    return {Texels::SideAt(size.x, level), Texels::SideAt(size.y, level)};
}

Texels Premultiplied(const Picture& picture) {
    Texels result = Texels::Clear(picture.width, picture.height);
    std::memcpy(result.texels.data(), picture.rgba.data(), result.texels.size() * sizeof(Texels::Texel));
    for (Texels::Texel& texel : result.texels) {
        if (texel[3] == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
        for (const int channel : {0, 1, 2}) texel[channel] = (texel[channel] * texel[3] + 127) / 255;
    }
    return result;
}

Texels ShrunkTo(Texels texels, glm::ivec2 size) {
    while (texels.width > size.x || texels.height > size.y) texels = texels.Halved();
    return texels;
}

}  // namespace

bool SpritePixels::TryFile(const auto& read) {
    // The flag is set before the read and cleared as its last step, so an exception on the way
    // leaves it set.
    if (std::exchange(_isBroken, true)) return false;
    Guarded([&] {
        TexelFile file(_sprite->file);
        read(file);
        _isBroken = false;
    });
    return !_isBroken;
}

SpritePixels::SpritePixels(SpriteRef sprite) : _sprite(std::move(sprite)) {
    if (const Picture* picture = _sprite->picture.get()) {
        // A picture without enough pixels keeps the size of 1 by 1, so it comes out as one clear
        // texel.
        _isBroken = !HasPixels(*picture);
        if (!_isBroken) _size = {picture->width, picture->height};
        while (std::max(_size.x, _size.y) > kLongestSide) _size = SizeAt(_size, 1);
    } else {
        TryFile([this](TexelFile& file) {
            _size = {file.Width(), file.Height()};
            _opaqueCore = file.OpaqueCore();
        });
    }
}

glm::ivec2 SpritePixels::PaddedSize(int level) const {
    return SizeAt(_size, level) + 2 * Texels::kPadding;
}

Rect SpritePixels::OpaqueCore(int level) const {
    if (_isBroken || _opaqueCore.Area() == 0) return {};
    // Halving and filtering let the texels around the core bleed into it. At the picture's edge there are none.
    const int bleed = 2 << level;
    const auto [left, top, right, bottom] = _opaqueCore;
    // The core counts rows from the top and the result from the bottom, so top and bottom swap. In
    // a 100 by 100 picture at level 1 (bleed 4), a core with left 10, top 0, right 100 and bottom
    // 80 gives (0.14, 0.24) to (1, 1).
    const Vec2 min(left > 0 ? left + bleed : 0, bottom < _size.y ? _size.y - bottom + bleed : 0);
    const Vec2 max(right < _size.x ? right - bleed : right, top > 0 ? _size.y - top - bleed : _size.y);
    return {min / Vec2(_size), max / Vec2(_size)};
}

void SpritePixels::Write(int level, const Texture& texture, glm::ivec2 corner) {
    const auto write = [&](int row, const Texels& band) { texture.Write(corner.x, corner.y + row, band); };
    // After a failed read the code goes on to Whole, which is clear by then and overwrites any
    // bands already written.
    if (!_sprite->picture && TryFile([&](TexelFile& file) { file.ReadLevel(level, write); })) return;
    write(0, ShrunkTo(Whole(), SizeAt(_size, level)).Padded());
}

Texels SpritePixels::Whole() {
    if (_sprite->picture && !_isBroken) return ShrunkTo(Premultiplied(*_sprite->picture), _size);
    Texels texels;
    return TryFile([&](TexelFile& file) { texels = file.ReadPicture(); }) ? texels : Texels::Clear(_size.x, _size.y);
}

}  // namespace lantern
