/*
 * Decodes image files to four-channel pixels and encodes pixels as PNG, both through stb and
 * wholly in memory. Decode checks the claimed size before it lets stb unpack anything.
 */
#include "engine/resources/Picture.h"

#include <limits>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace lantern {

namespace {

constexpr int kChannels = 4;
// A few bytes of a hostile file can claim gigabytes of pixels.
constexpr std::int64_t kMaxPixels = 64'000'000;

void AppendTo(void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes) {
    // stb takes the length as an int, so longer input is refused before the cast.
    if (bytes.size() > std::numeric_limits<int>::max()) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    Picture picture;
    int channels = 0;
    if (!stbi_info_from_memory(data, size, &picture.width, &picture.height, &channels)) return std::nullopt;
    // The product is taken in 64 bits, since two int sides such as 100000 by 100000 would overflow
    // an int.
    if (std::int64_t{picture.width} * picture.height > kMaxPixels) return std::nullopt;

    // Asking for kChannels makes stb expand grey or RGB files to RGBA, whatever `channels`
    // reports.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &picture.width, &picture.height, &channels, kChannels), stbi_image_free);
    if (!pixels) return std::nullopt;
    picture.rgba.assign(pixels.get(), pixels.get() + std::size_t{kChannels} * picture.width * picture.height);
    return picture;
}

std::string Picture::EncodePng() const {
    std::string bytes;
    stbi_write_png_to_func(AppendTo, &bytes, width, height, kChannels, rgba.data(), width * kChannels);
    return bytes;
}

}  // namespace lantern
