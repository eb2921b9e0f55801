#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

/// Pixels in memory: RGBA with straight alpha, top row first. Any thread may decode and encode.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// Decodes the bytes of a PNG, JPEG, GIF or BMP file. Nothing when they are none of these, or absurdly large.
    static std::optional<Picture> Decode(std::string_view bytes);
    std::string EncodePng() const;
};

}  // namespace lantern
