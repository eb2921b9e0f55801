#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/PlainText.h"

namespace lantern {

/// A part of a text that Pango shapes and breaks on its own. Its bytes are its own: `PlainByte` finds them in the text.
class Stretch {
public:
    /// From `begin` to `end` of the text. Lines as wide as `width`, in Pango's units, when it has one.
    Stretch(const PlainText& text, std::size_t begin, std::size_t end, const FontLibrary::Font& font,
            std::optional<int> width, std::optional<PangoDirection> direction);

    const char* Text() const { return pango_layout_get_text(_layout.get()); }
    int LineCount() const { return pango_layout_get_line_count(_layout.get()); }
    PangoLayoutLine& Line(int index) const { return *pango_layout_get_line_readonly(_layout.get(), index); }
    /// The byte of the whole text that the stretch has at `byte`.
    std::size_t PlainByte(int byte) const;

private:
    /// Where the stretch leaves out characters, and how many bytes it has left out up to there.
    struct Gap {
        int at = 0;
        std::size_t leftOut = 0;
    };

    std::string Shaped(const PlainText& text, std::size_t end);

    std::size_t _begin;
    std::vector<Gap> _gaps;
    Held<PangoLayout, g_object_unref> _layout;
};

/// A line as Pango broke it, in the stretch that holds it.
struct ShapedLine {
    PangoLayoutLine* line = nullptr;
    const Stretch* stretch = nullptr;
    bool startsParagraph = true;

    std::size_t PlainStart() const { return stretch->PlainByte(line->start_index); }
    std::size_t PlainEnd() const { return stretch->PlainByte(line->start_index + line->length); }
};

/// Breaks a text into lines, giving Pango a few lines' worth of it at a time. Pango shapes what is left of a line's
/// item again after each line that it breaks, and counts the characters of each paragraph from the start of the
/// text, so either costs the square of a long text in one call.
class LineBreaker {
public:
    LineBreaker(const PlainText& text, const FontLibrary::Font& font, std::optional<int> width);

    /// None after the last line. The lines stay good while the breaker lives.
    std::optional<ShapedLine> Next();

private:
    void ShapeMore();
    std::size_t StretchEnd(int characters) const;
    /// Where the paragraph that goes on at `_lineStart` ends, and the next starts, when that is before `end`.
    std::optional<std::pair<std::size_t, std::size_t>> ParagraphEnd(std::size_t end) const;
    void Take(const Stretch& stretch, int lineCount);

    const PlainText& _text;
    const FontLibrary::Font& _font;
    const std::optional<int> _width;
    std::deque<Stretch> _stretches;
    std::deque<ShapedLine> _ready;
    /// Where the next stretch starts: always where a line starts.
    std::size_t _lineStart = 0;
    /// The direction of the paragraph that the next stretch goes on with; none when it starts one.
    std::optional<PangoDirection> _goingOn;
    bool _done = false;
    /// Enough for a few lines of most boxes. A stretch that holds only part of a line is taken twice as long, and so
    /// are those after it.
    int _stretchCharacters = 256;
};

}  // namespace lantern
