#include "engine/render/gl/AtlasPage.h"

namespace lantern {

TextureRegion TextureRegion::In(const Texture& texture, Vec2 corner, Vec2 size) {
    const Vec2 bottomLeft = corner + Vec2(MipChain::kPadding) + Vec2(0, size.y);
    return {texture.Id(), bottomLeft / texture.Size(), Vec2(size.x, -size.y) / texture.Size()};
}

AtlasPage::AtlasPage(int height) : _texture(kWidth, height), _nodes(kWidth) {
    stbrp_init_target(&_packer, kWidth, height, _nodes.data(), kWidth);
    _white = Add(Texels::White().Padded(), Vec2(1)).value();
}

std::optional<TextureRegion> AtlasPage::Add(const Texels& padded, Vec2 size) {
    stbrp_rect rect{};
    rect.w = padded.width;
    rect.h = padded.height;
    if (!stbrp_pack_rects(&_packer, &rect, 1)) return std::nullopt;
    _texture.Write(rect.x, rect.y, padded);
    return TextureRegion::In(_texture, Vec2(rect.x, rect.y), size);
}

}  // namespace lantern
