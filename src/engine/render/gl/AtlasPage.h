#pragma once

#include <optional>
#include <vector>

#include <stb_rect_pack.h>

#include "engine/render/gl/Texture.h"

namespace lantern {

/// Where some pixels lie in a texture.
struct TextureRegion {
    unsigned texture = 0;
    /// The texture coordinates of their bottom-left corner, and the way from there to the top-right one.
    Vec2 origin{0};
    Vec2 extent{0};

    /// For pixels of `size`, stored top row first and padded, from `corner` on.
    static TextureRegion In(const Texture& texture, Vec2 corner, Vec2 size);
};

/// A texture that is handed out rectangle by rectangle. Room is won back only all at once.
class AtlasPage {
public:
    /// Not a power of two, for whose textures a software rasteriser would compile every shader once more.
    static constexpr int kWidth = 2032;

    explicit AtlasPage(int height);
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    /// The top left of a free rectangle; nothing when there is no room.
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    /// Frees every rectangle.
    void Clear();

    const Texture& GetTexture() const { return _texture; }
    int Height() const { return static_cast<int>(_texture.Size().y); }
    /// What solid colours are drawn with, so that they batch with sprites.
    const TextureRegion& White() const { return _white; }

private:
    Texture _texture;
    stbrp_context _packer{};
    std::vector<stbrp_node> _nodes;
    TextureRegion _white;
};

}  // namespace lantern
