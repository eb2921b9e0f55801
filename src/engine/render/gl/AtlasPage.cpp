/*
 * Packs rectangles into one texture with stb_rect_pack. Clear restarts the packer and at once
 * reserves and writes the white texel again, so White is usable from construction on.
 */
#include "engine/render/gl/AtlasPage.h"

namespace lantern {

TextureRegion TextureRegion::In(const Texture& texture, Vec2 corner, Vec2 size) {
    // Rows run top first, so the bottom edge lies size.y further along and the extent's y is
    // negative. The padding stays outside the region.
    const Vec2 bottomLeft = corner + Vec2(Texels::kPadding) + Vec2(0, size.y);
    return {texture.Id(), bottomLeft / texture.Size(), Vec2(size.x, -size.y) / texture.Size()};
}

AtlasPage::AtlasPage(int height) : _texture(kWidth, height), _nodes(kWidth) {
    Clear();
}

std::optional<glm::ivec2> AtlasPage::Reserve(glm::ivec2 size) {
    stbrp_rect rect{};
    rect.w = size.x;
    rect.h = size.y;
    if (!stbrp_pack_rects(&_packer, &rect, 1)) return std::nullopt;
    return glm::ivec2(rect.x, rect.y);
}

void AtlasPage::Clear() {
    stbrp_init_target(&_packer, kWidth, Height(), _nodes.data(), kWidth);
    const Texels white = Texels::White().Padded();
    const glm::ivec2 corner = Reserve({white.width, white.height}).value();
    _texture.Write(corner.x, corner.y, white);
    _white = TextureRegion::In(_texture, corner, Vec2(1));
}

}  // namespace lantern
