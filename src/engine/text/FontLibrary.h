#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

#include "engine/host/RunInstance.h"

namespace lantern {

template <auto kRelease>
struct Releaser {
    void operator()(auto* object) const { kRelease(object); }
};

/// Holds a C object and gives it to `kRelease` in the end.
template <class T, auto kRelease>
using Held = std::unique_ptr<T, Releaser<kRelease>>;

/// The fonts that the content names, and no others of the machine's. Only the text layer includes this.
///
/// Text is shaped unhinted at one size and scaled, so it breaks at the same places in every window, and each face is
/// loaded once.
class FontLibrary {
public:
    static constexpr float kShapingSize = 128;
    /// An em in Pango's units.
    static constexpr float kEm = kShapingSize * PANGO_SCALE;

    struct Font {
        Held<PangoFontDescription, pango_font_description_free> description;
        /// In ems, both positive.
        float ascent = 0;
        float descent = 0;
    };

    FontLibrary();
    static FontLibrary& Instance() { return RunInstance<FontLibrary>(); }

    /// A missing font is reported, and the fallbacks stand in for it.
    const Font& Find(const std::string& name);
    /// An empty paragraph in that font and the current language. With a direction its lines read that way, whatever
    /// their first letters say: for the rest of a paragraph that is laid out apart from its start.
    Held<PangoLayout, g_object_unref> NewLayout(const Font& font, std::optional<PangoDirection> direction = {}) const;

    /// A small number that stands for `face` for the rest of the run.
    int NumberOf(PangoFont* face);
    cairo_font_face_t* Face(int number) const;
    const cairo_font_options_t* Options() const { return pango_cairo_context_get_font_options(_context.get()); }

private:
    Font Load(const std::string& name) const;

    Held<PangoFontMap, g_object_unref> _map;
    Held<PangoContext, g_object_unref> _context;
    /// A layout reads the direction of its context, and lays itself out again when its context changes.
    Held<PangoContext, g_object_unref> _leftToRight;
    Held<PangoContext, g_object_unref> _rightToLeft;
    std::map<std::string, Font> _fonts;
    std::vector<Held<PangoFont, g_object_unref>> _faces;
};

}  // namespace lantern
