#include "engine/render/gl/MipChain.h"

#include <algorithm>
#include <cstring>

#include "engine/host/Logger.h"
#include "engine/resources/Picture.h"
#include "engine/resources/Resources.h"

namespace lantern {

namespace {

Texels Blank(int width, int height) {
    return {width, height, std::vector<Texels::Texel>(static_cast<std::size_t>(width) * height)};
}

Texels Premultiplied(const Picture& picture) {
    Texels result = Blank(std::max(picture.width, 0), std::max(picture.height, 0));
    const std::size_t bytes = result.texels.size() * sizeof(Texels::Texel);
    if (bytes == 0 || picture.rgba.size() < bytes) return Blank(1, 1);
    std::memcpy(result.texels.data(), picture.rgba.data(), bytes);
    for (Texels::Texel& texel : result.texels) {
        if (texel[3] == 255) continue;
        for (const int channel : {0, 1, 2}) texel[channel] = (texel[channel] * texel[3] + 127) / 255;
    }
    return result;
}

}  // namespace

Texels Texels::Of(const Sprite& sprite) {
    if (sprite.picture) return Premultiplied(*sprite.picture);
    const auto picture = Picture::Decode(ReadFile(sprite.file).value_or(""));
    if (!picture) Logger::Fault(fmt::format("cannot read the picture \"{}\"", sprite.file));
    return picture ? Premultiplied(*picture) : Blank(1, 1);
}

const Texels::Texel& Texels::At(int x, int y) const {
    return texels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
}

Texels Texels::Halved() const {
    Texels half = Blank((width + 1) / 2, (height + 1) / 2);
    auto target = half.texels.begin();
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2, ++target) {
            const std::array four{At(x, y), At(x + 1, y), At(x, y + 1), At(x + 1, y + 1)};
            for (const int c : {0, 1, 2, 3}) (*target)[c] = (four[0][c] + four[1][c] + four[2][c] + four[3][c] + 2) / 4;
        }
    }
    return half;
}

Texels Texels::Padded() const {
    Texels padded = Blank(width + 2, height + 2);
    auto target = padded.texels.begin();
    for (int y = -1; y <= height; ++y) {
        *target++ = At(0, y);
        target = std::copy_n(&At(0, y), width, target);
        *target++ = At(width, y);
    }
    return padded;
}

MipChain MipChain::Of(Texels texels) {
    MipChain chain{.size = Vec2(texels.width, texels.height)};
    for (Texels& level : chain.levels) {
        level = texels.Padded();
        texels = texels.Halved();
    }
    return chain;
}

}  // namespace lantern
