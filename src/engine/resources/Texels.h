#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace lantern {

/// Pixels ready for a texture: premultiplied, top row first. The content builder compiles this too, so it includes
/// nothing else of the engine.
struct Texels {
    using Texel = std::array<std::uint8_t, 4>;

    /// A rectangle of them. `right` and `bottom` lie just outside it.
    struct Box {
        std::int32_t left = 0, top = 0, right = 0, bottom = 0;

        int Area() const { return (right - left) * (bottom - top); }
    };

    /// A sprite is drawn from its full size or from one of the first halves of that.
    static constexpr int kMipLevels = 4;
    static constexpr int kPadding = 1;

    int width = 0;
    int height = 0;
    std::vector<Texel> texels;

    static Texels Clear(int width, int height);
    static Texels White() { return {1, 1, {{255, 255, 255, 255}}}; }
    /// The length of a side after it was halved `level` times.
    static constexpr int SideAt(int side, int level) { return (side + (1 << level) - 1) >> level; }

    /// Outside the picture, the nearest texel of its edge.
    const Texel& At(int x, int y) const;
    /// Odd sides round up.
    Texels Halved() const;
    /// With its edge repeated one texel outwards, so that filtering never reaches a neighbour in the atlas.
    Texels Padded() const;
    /// The largest box through which nothing shows.
    Box OpaqueCore() const;
};

}  // namespace lantern
