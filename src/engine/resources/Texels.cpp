/*
 * Prepares pictures for textures: it shrinks them, pads them and finds their largest fully opaque
 * rectangle. Reads go through `At`, whose clamping gives odd sides and padding their repeated
 * edge. Rows lie one after another without gaps, and several methods step along a row by pointer
 * from its first texel. Averaging suits premultiplied colours, as clear texels then add no colour
 * of their own.
 */
#include "engine/resources/Texels.h"

#include <algorithm>
#include <bit>

namespace lantern {

namespace {

/// Adds two channels at a time, each in 16 bits of one word.
Texels::Texel Average(const std::array<Texels::Texel, 4>& four) {
    constexpr std::uint32_t kEveryOtherByte = 0x00ff00ff;
    // Adds 2 to each sum before the division by 4, so halves round up: 0, 0, 0, 2 gives (2 + 2) /
    // 4 = 1. A sum is at most 4 * 255 + 2 = 1022 and cannot spill into the channel above.
    constexpr std::uint32_t kRounding = 0x00020002;
    std::uint32_t even = kRounding;
    std::uint32_t odd = kRounding;
    for (const Texels::Texel& texel : four) {
        even += std::bit_cast<std::uint32_t>(texel) & kEveryOtherByte;
        odd += std::bit_cast<std::uint32_t>(texel) >> 8 & kEveryOtherByte;
    }
    // Dividing the whole word pushes low bits of the upper sum into the top of the lower half; the
    // mask removes them.
    return std::bit_cast<Texels::Texel>((even / 4 & kEveryOtherByte) | (odd / 4 & kEveryOtherByte) << 8);
}

/// The largest box that stands on `bottom`, given how far up each column is opaque. The last height is 0.
Texels::Box LargestBoxOn(int bottom, const std::vector<int>& heights) {
    Texels::Box largest;
    // The columns at which a box begins that has not ended yet, lowest first.
    std::vector<int> open;
    for (int x = 0; x < std::ssize(heights); ++x) {
        // A column no taller than an open one ends it. With heights 2, 3, 1, 0, column 2 closes a
        // box 1 wide and 3 high, then one 2 wide and 2 high, which wins with area 4.
        while (!open.empty() && heights[open.back()] >= heights[x]) {
            const int height = heights[open.back()];
            open.pop_back();
            const Texels::Box box{open.empty() ? 0 : open.back() + 1, bottom - height, x, bottom};
            largest = std::ranges::max(largest, box, {}, &Texels::Box::Area);
        }
        open.push_back(x);
    }
    return largest;
}

}  // namespace

Texels Texels::Clear(int width, int height) {
    return {width, height, std::vector<Texel>(static_cast<std::size_t>(width) * height)};
}

const Texels::Texel& Texels::At(int x, int y) const {
    // Needs at least one texel, as the clamp has no valid range otherwise.
    return texels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
}

Texels Texels::Halved() const {
    Texels half = Clear((width + 1) / 2, (height + 1) / 2);
    Texel* target = half.texels.data();
    for (int y = 0; y < height; y += 2) {
        const Texel* upper = &At(0, y);
        // Below an odd last row this is that row again.
        const Texel* lower = &At(0, y + 1);
        for (int x = 0; x < width; x += 2) {
            const int right = std::min(x + 1, width - 1);
            *target++ = Average({upper[x], upper[right], lower[x], lower[right]});
        }
    }
    return half;
}

Texels Texels::Padded() const {
    Texels padded = Clear(width + 2, height + 2);
    auto target = padded.texels.begin();
    for (int y = -1; y <= height; ++y) {
        *target++ = At(0, y);
        target = std::copy_n(&At(0, y), width, target);
        *target++ = At(width, y);
    }
    return padded;
}

Texels::Box Texels::OpaqueCore() const {
    Box largest;
    // The extra entry stays 0 and so closes every box still open at the right edge.
    std::vector<int> heights(width + 1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) heights[x] = At(x, y)[3] == 255 ? heights[x] + 1 : 0;
        largest = std::ranges::max(largest, LargestBoxOn(y + 1, heights), {}, &Box::Area);
    }
    return largest;
}

}  // namespace lantern
