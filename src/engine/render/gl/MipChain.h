#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/resources/Sprite.h"

namespace lantern {

/// Pixels ready for a texture: premultiplied, top row first.
struct Texels {
    using Texel = std::array<std::uint8_t, 4>;

    int width = 0;
    int height = 0;
    std::vector<Texel> texels;

    /// The sprite's stored pixels. Any thread may call it. A file that cannot be read is reported and comes out clear.
    static Texels Of(const Sprite& sprite);
    static Texels White() { return {1, 1, {{255, 255, 255, 255}}}; }

    /// Outside the picture, the nearest texel of its edge.
    const Texel& At(int x, int y) const;
    /// Odd sides round up.
    Texels Halved() const;
    /// With its edge repeated one texel outwards, so that filtering never reaches a neighbour in the atlas.
    Texels Padded() const;
};

/// A sprite's padded pixels at full size and at each half of that.
struct MipChain {
    static constexpr int kLevels = 4;
    static constexpr int kPadding = 1;

    /// Of the first level, without its padding.
    Vec2 size{0};
    std::array<Texels, kLevels> levels;

    static MipChain Of(Texels texels);
};

}  // namespace lantern
