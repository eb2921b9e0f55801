/*
 * Loads the content's fonts for Pango, makes the empty layouts that text is shaped in, and numbers
 * the faces that shaping picks. The constructor readies one font map and three contexts on it, all
 * unhinted. `Find` loads a font on its first use and keeps it, `NewLayout` chooses a context by
 * direction, and `Face` turns a number from `NumberOf` back into something Cairo can draw.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include "engine/resources/Names.h"
#include "engine/resources/Resources.h"
#include "engine/text/Fonts.h"

namespace lantern {

namespace {

const FcChar8* AsFcString(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

void UseContentFonts(PangoFontMap* map) {
    const std::optional<std::string> path = Resources::PathOf("fonts/fonts.conf");
    const Held<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    // A missing, unreadable or unusable list ends the same way: it is reported, and the map keeps
    // the configuration it had. The map takes its own reference to a new one, so ours may go at
    // the end.
    if (!path || !FcConfigParseAndLoad(config.get(), AsFcString(*path), FcTrue) || !FcConfigBuildFonts(config.get())) {
        Resources::ReportMissing("font list", "fonts.conf");
        return;
    }
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config.get());
}

// Text is shaped at one size and then scaled, so advances must grow evenly with size. Hinted
// metrics or positions rounded to whole units would fit the shaping size alone.
void TurnOffHinting(PangoContext* context) {
    const Held<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
}

/// The family and weight of a font file; fallback fonts are matched to that weight.
PangoFontDescription* Describe(const std::string& name) {
    const std::optional<std::string> path = Resources::PathOf("fonts/" + name + ".ttf");
    int faceCount = 0;
    const Held<FcPattern, FcPatternDestroy> pattern(path ? FcFreeTypeQuery(AsFcString(*path), 0, nullptr, &faceCount)
                                                         : nullptr);
    // The size is left out here, as `Load` sets it.
    if (pattern) return pango_fc_font_description_from_pattern(pattern.get(), FALSE);
    Resources::ReportMissing("font", name);
    return pango_font_description_from_string("Noto Sans");
}

Held<PangoContext, g_object_unref> NewContext(PangoFontMap* map, PangoDirection direction) {
    Held<PangoContext, g_object_unref> context(pango_font_map_create_context(map));
    TurnOffHinting(context.get());
    pango_context_set_base_dir(context.get(), direction);
    return context;
}

}  // namespace

// The FreeType kind is asked for because `UseContentFonts` casts the map to Pango's Fontconfig
// one.
FontLibrary::FontLibrary() : _map(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)) {
    UseContentFonts(_map.get());
    _context = NewContext(_map.get(), PANGO_DIRECTION_LTR);
    _leftToRight = NewContext(_map.get(), PANGO_DIRECTION_LTR);
    _rightToLeft = NewContext(_map.get(), PANGO_DIRECTION_RTL);
}

const FontLibrary::Font& FontLibrary::Find(const std::string& name) {
    // Names that differ in case share one entry, and the font file is looked for under the
    // lower-case name.
    const std::string key = LowerCase(name);
    const auto found = _fonts.find(key);
    // A missing font is kept under its name too, so it is reported once. Map entries do not move,
    // so references given out earlier stay good as more fonts load.
    return found != _fonts.end() ? found->second : _fonts.emplace(key, Load(key)).first->second;
}

FontLibrary::Font FontLibrary::Load(const std::string& name) const {
    Font font;
    font.description.reset(Describe(name));
    // An absolute size is in device units, so no screen resolution enters into it: 128 units times
    // Pango's scale of 1024 makes an em 131072.
    pango_font_description_set_absolute_size(font.description.get(), kEm);
    const Held<PangoFont, g_object_unref> face(pango_context_load_font(_context.get(), font.description.get()));
    hb_font_extents_t extents{};
    if (face) hb_font_get_h_extents(pango_font_get_hb_font(face.get()), &extents);
    font.ascent = static_cast<float>(extents.ascender) / kEm;
    // HarfBuzz gives the descender as negative below the baseline: -32768 becomes a descent of
    // 0.25. Without a face both extents stay 0.
    font.descent = static_cast<float>(-extents.descender) / kEm;
    return font;
}

Held<PangoLayout, g_object_unref> FontLibrary::NewLayout(const Font& font,
                                                         std::optional<PangoDirection> direction) const {
    PangoContext* context = !direction                          ? _context.get()
                            : *direction == PANGO_DIRECTION_RTL ? _rightToLeft.get()
                                                                : _leftToRight.get();
    // The contexts outlive a change of language, so the current one is set anew for each layout.
    pango_context_set_language(context, pango_language_from_string(Fonts::Language().c_str()));
    Held<PangoLayout, g_object_unref> layout(pango_layout_new(context));
    pango_layout_set_font_description(layout.get(), font.description.get());
    // Left on, this would let a paragraph's first strong letter overrule the direction asked for.
    pango_layout_set_auto_dir(layout.get(), !direction);
    return layout;
}

int FontLibrary::NumberOf(PangoFont* face) {
    const auto found = std::ranges::find_if(_faces, [face](const auto& each) { return each.get() == face; });
    if (found != _faces.end()) return static_cast<int>(found - _faces.begin());
    // The reference held here keeps the face alive, so its address cannot pass to another font and
    // find the wrong number. Numbers are indices, so entries must stay in place.
    _faces.emplace_back(PANGO_FONT(g_object_ref(face)));
    return static_cast<int>(_faces.size()) - 1;
}

cairo_font_face_t* FontLibrary::Face(int number) const {
    return cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(_faces.at(number).get())));
}

}  // namespace lantern
