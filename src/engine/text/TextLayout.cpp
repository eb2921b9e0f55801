#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/FontLibrary.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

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
    Typesetter(std::string_view text, const TextStyle& style, const Rect& box)
        : _markup(text, style.richText),
          _style(style),
          _box(box),
          _em(static_cast<float>(std::max(style.fontSize, 1))),
          _font(FontLibrary::Instance().Find(style.font)),
          _paragraphs(FontLibrary::Instance().NewLayout(_font)) {}

    TextLayout Set() && {
        Shape();
        ListCharacters();
        const int lineCount = LinesThatFit();
        for (int i = 0; i < lineCount; ++i) StackLine(ShapedLine(i));
        for (int i = 0; i < lineCount; ++i) PlaceLine(ShapedLine(i), _result.lines[i]);
        _result.fontSize = _style.fontSize;
        _result.visibleCharacters = CountVisible(lineCount);
        return std::move(_result);
    }

private:
    float Units(int pangoUnits) const { return static_cast<float>(pangoUnits) * _em / FontLibrary::kEm; }
    float Pitch() const { return (_font.ascent + _font.descent) * _style.lineSpacing * _em; }
    int ShapedLineCount() const { return pango_layout_get_line_count(_paragraphs.get()); }
    PangoLayoutLine& ShapedLine(int index) const { return *pango_layout_get_line_readonly(_paragraphs.get(), index); }
    int CharacterAt(int byte) const { return CountCharacters(std::string_view(_markup.Plain()).substr(0, byte)); }

    void Shape() {
        PangoLayout* layout = _paragraphs.get();
        const Held<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
        pango_layout_set_attributes(layout, attributes.get());
        pango_layout_set_text(layout, _markup.Plain().c_str(), -1);
        if (_style.wrap) {
            const float width = (_box.Width() + kSlack) / _em * FontLibrary::kEm;
            pango_layout_set_width(layout, static_cast<int>(std::clamp(width, 1.0f, 1e9f)));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        }
        int count = 0;
        _breaks = pango_layout_get_log_attrs_readonly(layout, &count);
    }

    void ListCharacters() {
        for (const char* at = _markup.Plain().c_str(); *at; at = g_utf8_next_char(at)) {
            const bool caretStop = _breaks[_result.characters.size()].is_cursor_position;
            _result.characters.push_back({.code = g_utf8_get_char(at), .caretStop = caretStop});
        }
    }

    /// Goes by the nominal pitch, so the extra room that a tall script takes never cuts a text.
    int LinesThatFit() const {
        if (!_style.truncate || Pitch() <= 0) return ShapedLineCount();
        const float further = std::max(0.0f, _box.Height() + kSlack - kLineHeight * _em) / Pitch();
        return static_cast<int>(std::min(1 + further, static_cast<float>(ShapedLineCount())));
    }

    int CountVisible(int lineCount) const {
        if (_style.truncate && _box.Height() + kSlack < _em) return 0;
        if (lineCount == ShapedLineCount()) return static_cast<int>(_result.characters.size());
        return CharacterAt(ShapedLine(lineCount).start_index);
    }

    /// Adds a line, its top measured from the first line's.
    void StackLine(PangoLayoutLine& shaped) {
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(&shaped, &ink, &logical);
        const float clearance = _inkBelow + kInkGap * _em + Units(PANGO_ASCENT(ink));
        const TextLayout::Line line{
            .firstCharacter = CharacterAt(shaped.start_index),
            .endCharacter = CharacterAt(shaped.start_index + shaped.length),
            .width = Units(logical.width),
            .top = _result.lines.empty() ? 0 : _result.lines.back().top - std::max(Pitch(), clearance),
            .height = kLineHeight * _em,
        };
        _inkBelow = Units(PANGO_DESCENT(ink));
        _result.splitsWord |= !shaped.is_paragraph_start && !_breaks[line.firstCharacter].is_line_break;
        _result.size = {std::max(_result.size.x, line.width), line.height - line.top};
        _result.lines.push_back(line);
    }

    void PlaceLine(const PangoLayoutLine& shaped, TextLayout::Line& line) {
        const Vec2 share = LeadingShare(_style.alignment);
        const Vec2 before = (_box.Size() - _result.size) * share;
        // The block stays where the layout wants it, but within it right-to-left lines start at the right.
        const bool flushRight = share.x == 0 && shaped.resolved_dir == PANGO_DIRECTION_RTL;
        line.left = _box.min.x + before.x + (_result.size.x - line.width) * (flushRight ? 1 : share.x);
        line.top += _box.max.y - before.y;
        line.baseline = line.top - (line.height + (_font.ascent - _font.descent) * _em) / 2;

        float x = line.left;
        for (const GSList* node = shaped.runs; node; node = node->next) {
            auto& run = *static_cast<PangoGlyphItem*>(node->data);
            PlaceCharacters(run, x);
            PlaceGlyphs(run, {x, line.baseline});
            x += Units(pango_glyph_string_get_width(run.glyphs));
        }
    }

    void PlaceCharacters(PangoGlyphItem& run, float left) {
        const int count = run.item->num_chars;
        const int first = CharacterAt(run.item->offset);
        const bool rightToLeft = run.item->analysis.level % 2 != 0;
        std::vector<int> widths(count);
        pango_glyph_item_get_logical_widths(&run, _markup.Plain().c_str(), widths.data());
        for (int step = 0; step < count; ++step) {
            const int index = rightToLeft ? count - 1 - step : step;
            TextLayout::Character& character = _result.characters[first + index];
            character.left = left;
            character.width = Units(widths[index]);
            character.rightToLeft = rightToLeft;
            left += character.width;
        }
    }

    void PlaceGlyphs(const PangoGlyphItem& run, Vec2 pen) {
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const auto& [glyph, geometry, attributes] = run.glyphs->glyphs[i];
            if (glyph != PANGO_GLYPH_EMPTY && (glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
                _result.missingGlyph = true;
            } else if (LeavesInk(run.item->analysis.font, glyph)) {
                _result.glyphs.push_back({{FontLibrary::Instance().NumberOf(run.item->analysis.font), glyph},
                                          pen + Vec2(Units(geometry.x_offset), -Units(geometry.y_offset)),
                                          _markup.ColorAt(run.item->offset + run.glyphs->log_clusters[i])});
            }
            pen.x += Units(geometry.width);
        }
    }

    static bool LeavesInk(PangoFont* font, PangoGlyph glyph) {
        PangoRectangle ink{};
        if (glyph != PANGO_GLYPH_EMPTY) pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
        return ink.width > 0 && ink.height > 0;
    }

    const Markup _markup;
    const TextStyle& _style;
    const Rect _box;
    const float _em;
    const FontLibrary::Font& _font;
    const Held<PangoLayout, g_object_unref> _paragraphs;
    /// One for each character and one for the end.
    const PangoLogAttr* _breaks = nullptr;
    /// How far the ink of the last stacked line reaches below its baseline.
    float _inkBelow = 0;
    TextLayout _result;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    return Typesetter(text, style, box).Set();
}

}  // namespace lantern
