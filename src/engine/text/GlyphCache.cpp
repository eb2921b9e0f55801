#include "engine/text/GlyphCache.h"

#include <optional>

#include <glm/common.hpp>

#include "engine/resources/Picture.h"
#include "engine/text/FontLibrary.h"

namespace lantern {

namespace {

/// Resizing the window asks for ever new sizes. Beyond this the cache starts again; texts keep what they show.
constexpr std::size_t kMostBytes = 32 << 20;
/// Clear pixels around the ink, so that its edge is filtered against nothing.
constexpr float kMargin = 1;

using Surface = Held<cairo_surface_t, cairo_surface_destroy>;
using Painter = Held<cairo_t, cairo_destroy>;

Painter PainterFor(cairo_surface_t* surface, GlyphId id, float pixelsPerEm) {
    Painter painter(cairo_create(surface));
    cairo_set_font_face(painter.get(), FontLibrary::Instance().Face(id.face));
    cairo_set_font_options(painter.get(), FontLibrary::Instance().Options());
    cairo_set_font_size(painter.get(), pixelsPerEm);
    return painter;
}

/// In pixels from the origin, y up.
Rect InkOf(GlyphId id, float pixelsPerEm) {
    const Surface nowhere(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const cairo_glyph_t glyph{id.index, 0, 0};
    cairo_text_extents_t ink;
    cairo_glyph_extents(PainterFor(nowhere.get(), id, pixelsPerEm).get(), &glyph, 1, &ink);
    const Vec2 min(ink.x_bearing, -ink.y_bearing - ink.height);
    return {min, min + Vec2(ink.width, ink.height)};
}

/// In whole pixels, y up.
Rect BoundsOf(GlyphId id, float pixelsPerEm, float shift) {
    const Rect ink = InkOf(id, pixelsPerEm);
    const Vec2 shifted = ink.min + Vec2(shift, 0);
    return {glm::floor(shifted) - kMargin, glm::ceil(shifted + ink.Size()) + kMargin};
}

Picture WhiteWithAlpha(cairo_surface_t* coverage) {
    cairo_surface_flush(coverage);
    Picture picture{.width = cairo_image_surface_get_width(coverage),
                    .height = cairo_image_surface_get_height(coverage)};
    picture.rgba.assign(std::size_t{4} * picture.width * picture.height, 0xFF);
    const unsigned char* row = cairo_image_surface_get_data(coverage);
    for (int y = 0; y < picture.height; ++y, row += cairo_image_surface_get_stride(coverage)) {
        for (int x = 0; x < picture.width; ++x) picture.rgba[(y * picture.width + x) * 4 + 3] = row[x];
    }
    return picture;
}

GlyphCache::Entry Draw(GlyphId id, float pixelsPerEm, float shift) {
    const Rect bounds = BoundsOf(id, pixelsPerEm, shift);
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(bounds.Width()),
                                                     static_cast<int>(bounds.Height())));
    const Painter painter = PainterFor(surface.get(), id, pixelsPerEm);
    // Filled as an outline, because Cairo would move a glyph that it shows to a whole pixel.
    const cairo_glyph_t glyph{id.index, shift - bounds.min.x, bounds.max.y};
    cairo_glyph_path(painter.get(), &glyph, 1);
    cairo_fill(painter.get());
    return {Sprite::FromPicture(WhiteWithAlpha(surface.get())), bounds};
}

}  // namespace

const GlyphCache::Entry& GlyphCache::Get(GlyphId glyph, float pixelsPerEm, int phase) {
    const std::tuple key(glyph.face, glyph.index, pixelsPerEm, phase);
    if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
    if (_bytes > kMostBytes) *this = {};
    const Entry& entry = _entries[key] = Draw(glyph, pixelsPerEm, static_cast<float>(phase) / kPhases);
    _bytes += entry.sprite->picture->rgba.size();
    return entry;
}

Rect InkBounds(const TextLayout& layout) {
    std::optional<Rect> covered;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        // At a pixel to the unit the glyph's ink is in the box's units.
        const Rect ink = InkOf(glyph.id, static_cast<float>(layout.fontSize));
        const Rect placed{glyph.origin + ink.min, glyph.origin + ink.max};
        covered = covered ? covered->Including(placed.min).Including(placed.max) : placed;
    }
    return covered.value_or(Rect{});
}

}  // namespace lantern
