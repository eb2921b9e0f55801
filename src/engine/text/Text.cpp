/*
 * Lays out, measures and draws a text, keeping what it works out until something it depends on
 * changes. A new text or style empties the cache's language; the next `CurrentCache` sees the
 * mismatch and starts a cache whose measures are filled in as they are asked for. `BuildMesh`
 * takes its glyphs from `Layout`, which calls `Compose` when that cache or the rectangle has
 * changed.
 */
#include "engine/text/Text.h"

#include "engine/host/RunInstance.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Markup.h"

namespace lantern {

LANTERN_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("font", _style.font);
    fields("fontSize", _style.fontSize);
    fields("lineSpacing", _style.lineSpacing);
    fields("alignment", _style.alignment);
    fields("wrap", _style.wrap);
    fields("truncate", _style.truncate);
    fields("richText", _style.richText);
}

void Text::OnFieldsChanged() {
    // A change made through `fields` bypasses `Restyle`, so the comparison below has to find it.
    Graphic::OnFieldsChanged();
    // A clip that fades the text comes here every frame, and that is no reason to shape it again.
    if (_cache.text != _text || _cache.style != _style) SetLayoutDirty();
}

void Text::SetLayoutDirty() {
    _cache.language.reset();
    SetVerticesDirty();
}

Text::Cache& Text::CurrentCache() const {
    // A change of language is noticed here too. The new cache has no measures and no rectangle, so
    // nothing of the old one is reused.
    if (_cache.language != Fonts::Language()) _cache = {.language = Fonts::Language(), .text = _text, .style = _style};
    return _cache;
}

float Text::PreferredWidth() const {
    Cache& cache = CurrentCache();
    if (!cache.width) {
        TextStyle style = _style;
        // With truncation on, lines below the empty box would be missing from the width.
        style.wrap = style.truncate = false;
        cache.width = LayOutText(_text, style, {}).size.x;
    }
    return *cache.width;
}

float Text::PreferredHeight() const {
    Cache& cache = CurrentCache();
    const Rect& rect = Object().LocalRect();
    // Wrapping ties the height to the width alone, so a rectangle that only grows taller is not
    // measured again.
    if (cache.heightMeasuredAt != rect.Width()) {
        TextStyle style = _style;
        style.truncate = false;
        cache.height = LayOutText(_text, style, rect).size.y;
        cache.heightMeasuredAt = rect.Width();
    }
    return cache.height;
}

SizeHint Text::Measure(Axis axis) const {
    return {.min = 0, .preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

const TextLayout& Text::Layout() {
    if (CurrentCache().layoutRect != Object().LocalRect() || ComposeOutdated()) {
        _layout = Compose();
        // `Compose` may call `SetText`, which puts the cache out of date. Asking for it afresh
        // keeps the rectangle from being noted in a cache that the next call discards.
        CurrentCache().layoutRect = Object().LocalRect();
        SetVerticesDirty();
    }
    return _layout;
}

TextLayout Text::LayoutAt(int fontSize) const {
    TextStyle style = _style;
    style.fontSize = fontSize;
    return LayOutText(TextToLayOut(), style, Object().LocalRect());
}

std::string Text::FirstCharacters(int count) const {
    return Markup(TextToLayOut(), _style.richText).FirstCharacters(count);
}

SpriteRef Text::GlyphSprite(std::string_view character) const {
    const TextLayout layout = LayOutText(character, _style, {});
    if (layout.glyphs.empty()) return nullptr;
    const float pixelsPerEm = GlyphRaster::For(Object(), FontSize()).density * static_cast<float>(FontSize());
    return RunInstance<GlyphCache>().Get(layout.glyphs.front().id, pixelsPerEm).sprite;
}

bool Text::MeshOutdated() const {
    return !CurrentCache().layoutRect || ComposeOutdated() || _raster != GlyphRaster::For(Object(), _layout.fontSize);
}

void Text::BuildMesh(Mesh& mesh) {
    const TextLayout& layout = Layout();
    // Comes after `Layout`, since `Compose` may settle on another font size than the style's.
    _raster = GlyphRaster::For(Object(), layout.fontSize);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const Color color = glyph.color ? glyph.color->WithAlpha(glyph.color->a * Alpha()) : GetColor();
        _raster.AddQuad(mesh, glyph, layout.fontSize, color);
    }
}

}  // namespace lantern
