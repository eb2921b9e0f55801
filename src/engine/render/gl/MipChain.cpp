/*
 * Turns a sprite's picture into premultiplied texels, shrinks them while they are too large, and
 * builds the chain by padding each level and halving the unpadded one for the next. A picture that
 * is missing, empty or too short becomes one clear texel, so the later steps, which clamp to the
 * last row and column, have at least one to read. Halving and padding return new texels and leave
 * their source as it was.
 */
#include "engine/render/gl/MipChain.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/host/Logger.h"
#include "engine/resources/Picture.h"
#include "engine/resources/Resources.h"

namespace lantern {

namespace {

/// Anything larger, such as a player's photo, is shrunk: no screen shows more, and not every GL takes more.
constexpr int kLongestSide = 4000;

/// Adds two channels at a time, each in 16 bits of one word.
Texels::Texel Average(const std::array<Texels::Texel, 4>& four) {
    // Four channels of 255 and the rounding make 1022, which fits in 16 bits, so no sum runs into
    // its neighbour.
    constexpr std::uint32_t kEveryOtherByte = 0x00ff00ff;
    constexpr std::uint32_t kRounding = 0x00020002;
    std::uint32_t even = kRounding;
    std::uint32_t odd = kRounding;
    for (const Texels::Texel& texel : four) {
        even += std::bit_cast<std::uint32_t>(texel) & kEveryOtherByte;
        odd += std::bit_cast<std::uint32_t>(texel) >> 8 & kEveryOtherByte;
    }
    // Dividing the whole word moves low bits of the upper sum into the top of the lower half,
    // where the mask drops them. With the rounding of 2, channels 1, 1, 0, 0 give 4 / 4 = 1.
    return std::bit_cast<Texels::Texel>((even / 4 & kEveryOtherByte) | (odd / 4 & kEveryOtherByte) << 8);
}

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
        // Adding 127 rounds to the nearest: 200 at an alpha of 128 gives 25727 / 255 = 100.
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
    Texel* target = half.texels.data();
    for (int y = 0; y < height; y += 2) {
        const Texel* upper = &At(0, y);
        // Below the last row of an odd height, `At` gives that row again, so a height of 5 halves
        // to 3.
        const Texel* lower = &At(0, y + 1);
        for (int x = 0; x < width; x += 2) {
            const int right = std::min(x + 1, width - 1);
            *target++ = Average({upper[x], upper[right], lower[x], lower[right]});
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
    while (std::max(texels.width, texels.height) > kLongestSide) texels = texels.Halved();
    // The size is taken after the shrinking: 9000 by 100 has become 2250 by 25.
    MipChain chain{.size = Vec2(texels.width, texels.height)};
    for (Texels& level : chain.levels) {
        level = texels.Padded();
        texels = texels.Halved();
    }
    return chain;
}

}  // namespace lantern
