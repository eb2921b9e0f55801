#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/AtlasPage.h"
#include "engine/render/gl/SpritePixels.h"

namespace lantern {

/// Keeps the sprites that are being drawn in texture memory, each at only the mip levels it is drawn with.
///
/// All but the big ones share a single page, so that a screen is one batch in whatever order its sprites came. When
/// the page is full it starts again with just the current frame's. Mip levels are rectangles of their own, chosen per
/// triangle: a software rasteriser then need not choose for each pixel.
class Atlas {
public:
    /// One mip level of a sprite.
    struct Slot {
        /// Without a texture while it is not loaded.
        TextureRegion region;
        /// Only of a big one.
        Texture own;
        std::int64_t lastWanted = -1;
    };

    struct Entry {
        explicit Entry(SpriteRef sprite) : pixels(std::move(sprite)) {}

        SpritePixels pixels;
        std::array<Slot, Texels::kMipLevels> slots;
    };

    Atlas();

    /// Good for this frame.
    Entry& Find(const SpriteRef& sprite) { return _entries.try_emplace(sprite.get(), sprite).first->second; }
    /// Asks for a level for this frame. The result is filled in by `Commit` and good until the next one.
    const TextureRegion& Want(Entry& entry, int level);
    /// Loads all that were wanted, having first released the big ones that were not.
    void Commit();

    const TextureRegion& White() const { return _page->White(); }
    std::size_t Bytes() const;

private:
    struct Level {
        Entry* entry;
        int number;

        Slot& GetSlot() const { return entry->slots[number]; }
        glm::ivec2 PaddedSize() const { return entry->pixels.PaddedSize(number); }
        void Load(const Texture& texture, glm::ivec2 corner) const;
    };

    void SortMissing();
    bool Place(Level level);
    void PlaceAlone(Level level);
    Texture TextureFor(glm::ivec2 size);
    void Repack();
    int PageHeightForMissing() const;
    void ReleaseUnused();

    /// Empty only while it is being replaced.
    std::optional<AtlasPage> _page;
    std::unordered_map<const Sprite*, Entry> _entries;
    /// Wanted in this frame and not loaded.
    std::vector<Level> _missing;
    /// Those with a texture of their own.
    std::vector<Slot*> _alone;
    std::vector<Texture> _freeBackdrops;
    std::int64_t _frame = 0;
};

}  // namespace lantern
