#pragma once

#include <map>
#include <tuple>

#include "engine/resources/Sprite.h"
#include "engine/text/TextLayout.h"

namespace lantern {

/// Draws glyphs as white sprites, once for each size. The renderer packs them with all other sprites.
class GlyphCache {
public:
    /// A glyph may be drawn shifted to the right by so many parts of a pixel, which keeps small letters evenly spaced.
    static constexpr int kPhases = 3;

    struct Entry {
        SpriteRef sprite;
        /// In pixels from the glyph's origin.
        Rect bounds;
    };

    /// Good until the next call.
    const Entry& Get(GlyphId glyph, float pixelsPerEm, int phase = 0);

private:
    std::map<std::tuple<int, unsigned, float, int>, Entry> _entries;
    std::size_t _bytes = 0;
};

/// Where the glyphs of `layout` leave ink, in its box's units: however large they are drawn, they cover this much of
/// it. None of the margin that a glyph's picture has.
Rect InkBounds(const TextLayout& layout);

}  // namespace lantern
