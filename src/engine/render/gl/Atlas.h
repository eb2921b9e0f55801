#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/AtlasPage.h"

namespace lantern {

/// A sprite's mip levels in texture memory.
struct PlacedSprite {
    /// In texels, of the first level.
    Vec2 size{0};
    std::array<TextureRegion, MipChain::kLevels> levels;
};

/// Keeps the sprites that are being drawn in texture memory.
///
/// All but the big ones share a single page, so that a screen is one batch in whatever order its sprites came. When
/// the page is full it is replaced by one that holds just the current frame's, with room to spare. Mip levels are
/// rectangles of their own, chosen per triangle: a software rasteriser then need not choose for each pixel.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// Asks for a sprite for this frame. The result is filled in by `Commit` and good until the next one.
    const PlacedSprite& Want(const SpriteRef& sprite);
    void Prefetch(const SpriteRef& sprite);
    /// Places all that were wanted, decoding the new ones side by side, and releases what has long been unused.
    void Commit();

    const TextureRegion& White() const { return _page->White(); }
    std::size_t Bytes() const { return _page->Bytes() + OwnBytes(); }

private:
    class Decoding;

    struct Entry {
        SpriteRef sprite;
        /// Only until it is placed.
        std::shared_ptr<Decoding> decoding;
        PlacedSprite placed;
        std::vector<Texture> ownTextures;
        bool resident = false;
        std::int64_t lastWanted = -1;
        std::int64_t lastTouched = 0;
    };

    Entry& Touch(const SpriteRef& sprite);
    static void StartDecoding(Entry& entry);
    void DecodeMissing();
    bool Place(Entry& entry);
    static void PlaceAlone(Entry& entry);
    void Repack();
    int PageHeightForMissing() const;
    void ReleaseUnused();
    std::size_t OwnBytes() const;

    std::optional<AtlasPage> _page;
    std::unordered_map<const Sprite*, Entry> _entries;
    /// Wanted in this frame and not resident.
    std::vector<Entry*> _missing;
    std::int64_t _frame = 0;
};

}  // namespace lantern
