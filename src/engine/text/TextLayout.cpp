/*
 * Turns a text with colour tags into lines, characters and glyphs placed in a box. `Typesetter`
 * first strips the tags and indexes the plain text, then takes shaped lines from the `LineBreaker`
 * until the box is full. The lines are stacked before any is placed, because alignment needs the
 * size of the whole block. Measures from Pango are scaled to the em, and y grows upwards here, so
 * tops fall from line to line.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/text/FontLibrary.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Markup.h"
#include "engine/text/PlainText.h"

namespace lantern {

namespace {

/// The height of one line, in ems, whatever its fonts say: a label needs the same box in every language.
constexpr float kLineHeight = 1.2f;
/// The least gap, in ems, between the ink of two lines.
constexpr float kInkGap = 0.04f;
/// Lets a box that was sized to its text hold it despite rounding.
constexpr float kSlack = 0.05f;

/// Has Pango shape and break one text, then stacks the lines by the first font's measures alone.
class Typesetter {
public:
    // The members are initialised in the order they are declared, and that order matters: `_plain`
    // refers to the string inside `_markup`, and `_breaker` needs `_plain`, `_font` and, through
    // `WrapWidth`, the style, box and em. An em of at least 1 keeps the divisions by it valid.
    // `style` is held by reference and must outlive the object.
    Typesetter(std::string_view text, const TextStyle& style, const Rect& box)
        : _markup(text, style.richText),
          _plain(_markup.Plain(), Fonts::Language()),
          _style(style),
          _box(box),
          _em(static_cast<float>(std::max(style.fontSize, 1))),
          _font(FontLibrary::Instance().Find(style.font)),
          _breaker(_plain, _font, WrapWidth()) {}

    /// For `LayOutTextInOnePiece`.
    Typesetter& InOnePiece() {
        // Must come before `Set`, which starts taking lines.
        _breaker.TakeInOnePiece();
        return *this;
    }

    // Moves the result out, so it can be called once, on an object that is given up.
    TextLayout Set() && {
        ListCharacters();
        TakeLines();
        for (const ShapedLine& line : _shown) StackLine(line);
        for (std::size_t i = 0; i < _shown.size(); ++i) PlaceLine(_shown[i], _result.lines[i]);
        _result.fontSize = _style.fontSize;
        _result.visibleCharacters = CountVisible();
        return std::move(_result);
    }

private:
    // At an em of 48, half of `FontLibrary::kEm` gives 24 layout units.
    float Units(int pangoUnits) const { return static_cast<float>(pangoUnits) * _em / FontLibrary::kEm; }
    float Pitch() const { return (_font.ascent + _font.descent) * _style.lineSpacing * _em; }

    std::optional<int> WrapWidth() const {
        if (!_style.wrap) return std::nullopt;
        // The reverse of `Units`. The clamp gives a box without width one Pango unit, since a
        // negative width would mean no wrapping to Pango, and keeps a huge box within an `int`.
        const float width = (_box.Width() + kSlack) / _em * FontLibrary::kEm;
        return static_cast<int>(std::clamp(width, 1.0f, 1e9f));
    }

    void ListCharacters() {
        // Lists hidden characters as well, so that `IsCut` can compare the visible count with all
        // of them.
        _result.characters.reserve(_plain.CharacterCount());
        for (int i = 0; i < _plain.CharacterCount(); ++i) {
            _result.characters.push_back({.code = g_utf8_get_char(_plain.Text().c_str() + _plain.ByteOf(i)),
                                          .caretStop = static_cast<bool>(_plain.Breaks(i).is_cursor_position)});
        }
    }

    /// Only the lines shown are broken, and the one after them, which tells where they end.
    void TakeLines() {
        for (const int most = MostLines(); std::ssize(_shown) < most;) {
            const std::optional<ShapedLine> line = _breaker.Next();
            if (!line) return;
            _shown.push_back(*line);
        }
        // Stays empty when the text ends here or ended in the loop; `CountVisible` takes that to
        // mean that nothing is hidden.
        _firstHidden = _breaker.Next();
    }

    /// Goes by the nominal pitch, so the extra room that a tall script takes never cuts a text.
    int MostLines() const {
        if (!_style.truncate || Pitch() <= 0) return std::numeric_limits<int>::max();
        // The first line takes `kLineHeight`, each further one a pitch. With an em of 50, a pitch
        // of 50 and a box 170 high, (170.05 - 60) / 50 is about 2.2, so three lines are shown.
        const float further = std::max(0.0f, _box.Height() + kSlack - kLineHeight * _em) / Pitch();
        return static_cast<int>(std::min(1 + further, 1e9f));
    }

    int CountVisible() const {
        // The first line is still drawn in so low a box, but it counts as not fitting.
        if (_style.truncate && _box.Height() + kSlack < _em) return 0;
        if (!_firstHidden) return _plain.CharacterCount();
        // A line feed before the hidden line counts as visible: if "cd" is hidden in "ab", line
        // feed, "cd", the result is 3.
        return _plain.CharacterAt(_firstHidden->PlainStart());
    }

    /// Adds a line, its top measured from the first line's.
    void StackLine(const ShapedLine& shaped) {
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(shaped.line, &ink, &logical);
        // The distance between baselines at which the ink keeps its gap. With an em of 50, ink 12
        // below the last baseline and 40 above this one needs 12 + 2 + 40 = 54, which wins over a
        // pitch of 45.
        const float clearance = _inkBelow + kInkGap * _em + Units(PANGO_ASCENT(ink));
        const TextLayout::Line line{
            .firstCharacter = _plain.CharacterAt(shaped.PlainStart()),
            .endCharacter = _plain.CharacterAt(shaped.PlainEnd()),
            .width = Units(logical.width),
            .top = _result.lines.empty() ? 0 : _result.lines.back().top - std::max(Pitch(), clearance),
            .height = kLineHeight * _em,
        };
        // Set only after `clearance` has used the previous line's value.
        _inkBelow = Units(PANGO_DESCENT(ink));
        // A line that continues a paragraph where Pango allows no line break must have begun
        // inside a word.
        _result.splitsWord |= !shaped.startsParagraph && !_plain.Breaks(line.firstCharacter).is_line_break;
        // Tops are zero or negative here: a last top of -54 and a height of 60 make a block 114
        // high.
        _result.size = {std::max(_result.size.x, line.width), line.height - line.top};
        _result.lines.push_back(line);
    }

    void PlaceLine(const ShapedLine& shaped, TextLayout::Line& line) {
        const Vec2 share = LeadingShare(_style.alignment);
        // Negative when the block is larger than the box, so the overflow is shared out by the
        // alignment too.
        const Vec2 before = (_box.Size() - _result.size) * share;
        // The block stays where the layout wants it, but within it right-to-left lines start at the right.
        const bool flushRight = share.x == 0 && shaped.line->resolved_dir == PANGO_DIRECTION_RTL;
        line.left = _box.min.x + before.x + (_result.size.x - line.width) * (flushRight ? 1 : share.x);
        // Turns the offset from the first line into a place in the box, so each line may be placed
        // only once.
        line.top += _box.max.y - before.y;
        // Centres the font's ascent and descent in the line. With a height of 60, an ascent of 40
        // and a descent of 10, the baseline lies 45 below the top, leaving 5 free on either side.
        line.baseline = line.top - (line.height + (_font.ascent - _font.descent) * _em) / 2;

        float x = line.left;
        // Pango keeps the runs in visual order, so `x` moves from left to right even in
        // right-to-left text.
        for (const GSList* node = shaped.line->runs; node; node = node->next) {
            auto& run = *static_cast<PangoGlyphItem*>(node->data);
            PlaceCharacters(run, *shaped.stretch, x);
            PlaceGlyphs(run, *shaped.stretch, {x, line.baseline});
            x += Units(pango_glyph_string_get_width(run.glyphs));
        }
    }

    void PlaceCharacters(PangoGlyphItem& run, const Stretch& stretch, float left) {
        const int count = run.item->num_chars;
        const bool rightToLeft = run.item->analysis.level % 2 != 0;
        std::vector<int> widths(count);
        pango_glyph_item_get_logical_widths(&run, stretch.Text(), widths.data());
        std::vector<int> characters;
        characters.reserve(count);
        for (const char* at = stretch.Text() + run.item->offset; std::ssize(characters) < count;
             at = g_utf8_next_char(at)) {
            characters.push_back(_plain.CharacterAt(stretch.PlainByte(static_cast<int>(at - stretch.Text()))));
        }
        // The widths are in the order of the text, while `left` moves rightwards, so a
        // right-to-left run is walked from its end. Widths 10, 20 and 30 from 0 put the last
        // character at 0, the middle one at 30 and the first at 50.
        for (int step = 0; step < count; ++step) {
            const int index = rightToLeft ? count - 1 - step : step;
            TextLayout::Character& character = _result.characters[characters[index]];
            character.left = left;
            character.width = Units(widths[index]);
            character.rightToLeft = rightToLeft;
            left += character.width;
        }
    }

    void PlaceGlyphs(const PangoGlyphItem& run, const Stretch& stretch, Vec2 pen) {
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const auto& [glyph, geometry, attributes] = run.glyphs->glyphs[i];
            if (glyph != PANGO_GLYPH_EMPTY && (glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
                _result.missingGlyph = true;
            } else if (LeavesInk(run.item->analysis.font, glyph)) {
                // The cluster's offset counts from the start of the run. All glyphs of a cluster,
                // such as a ligature, take the colour of its first byte.
                const std::size_t byte = stretch.PlainByte(run.item->offset + run.glyphs->log_clusters[i]);
                _result.glyphs.push_back({{FontLibrary::Instance().NumberOf(run.item->analysis.font), glyph},
                                          pen + Vec2(Units(geometry.x_offset), -Units(geometry.y_offset)),
                                          _markup.ColorAt(byte)});
            }
            // Also moves past glyphs that were not added, such as spaces, or the rest of the run
            // would shift left.
            pen.x += Units(geometry.width);
        }
    }

    static bool LeavesInk(PangoFont* font, PangoGlyph glyph) {
        PangoRectangle ink{};
        if (glyph != PANGO_GLYPH_EMPTY) pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
        return ink.width > 0 && ink.height > 0;
    }

    const Markup _markup;
    const PlainText _plain;
    const TextStyle& _style;
    const Rect _box;
    const float _em;
    const FontLibrary::Font& _font;
    LineBreaker _breaker;
    std::vector<ShapedLine> _shown;
    std::optional<ShapedLine> _firstHidden;
    /// How far the ink of the last stacked line reaches below its baseline.
    float _inkBelow = 0;
    TextLayout _result;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    return Typesetter(text, style, box).Set();
}

TextLayout LayOutTextInOnePiece(std::string_view text, const TextStyle& style, const Rect& box) {
    // `InOnePiece` returns an lvalue, and `Set` accepts only an rvalue; the temporary lives until
    // the whole expression is done.
    return std::move(Typesetter(text, style, box).InOnePiece()).Set();
}

}  // namespace lantern
