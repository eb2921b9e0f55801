#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/PlainText.h"

namespace lantern {

/// A part of a text that Pango shapes and breaks on its own. Its bytes are its own: `PlainByte` finds them in the text.
class Stretch {
public:
    /// From `begin` to `end` of the text. Lines as wide as `width`, in Pango's units, when it has one. Without a
    /// direction each paragraph takes that of its first letter, as Pango decides it.
    Stretch(const PlainText& text, std::size_t begin, std::size_t end, const FontLibrary::Font& font,
            std::optional<int> width, std::optional<PangoDirection> direction);

    const char* Text() const { return pango_layout_get_text(_layout.get()); }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    PangoLayoutLine& Line(int index) const { return *_lines.at(index); }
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
    /// Pango finds a line by walking its list from the first.
    std::vector<PangoLayoutLine*> _lines;
};

/// A line as Pango broke it, in the stretch that holds it.
struct ShapedLine {
    PangoLayoutLine* line = nullptr;
    const Stretch* stretch = nullptr;
    bool startsParagraph = true;

    std::size_t PlainStart() const { return stretch->PlainByte(line->start_index); }
    std::size_t PlainEnd() const { return stretch->PlainByte(line->start_index + line->length); }
};

/// Breaks a text into lines as one Pango layout of all of it would, giving Pango a few lines' worth at a time. Pango
/// shapes what is left of a line's item again after each line that it breaks, and counts the characters of each
/// paragraph from the start of the text, so either costs the square of a long text in one call.
///
/// Pango breaks each paragraph on its own, so paragraphs that a stretch holds whole are laid out with their delimiters,
/// as in the whole text. Of a longer one, a stretch starts a few lines before the line that it is for, and only lines
/// well before its end are taken: the letters around a line bear on how it is broken, shaped and ordered.
class LineBreaker {
public:
    LineBreaker(const PlainText& text, const FontLibrary::Font& font, std::optional<int> width);

    /// None after the last line. The lines stay good while the breaker lives.
    std::optional<ShapedLine> Next();
    /// All of the text in one layout, as the stretches must break it. It costs the square of a long text.
    void TakeInOnePiece();

private:
    /// Its letters are [start, delimiter); the delimiter that ends it, if any, goes up to `next`.
    struct Paragraph {
        std::size_t start = 0;
        std::size_t delimiter = 0;
        std::size_t next = 0;
        /// That of its first strong letter; neutral when it has none.
        PangoDirection own = PANGO_DIRECTION_NEUTRAL;
        /// Where a stretch that starts with it starts: at the delimiter before it, so that Pango shapes its first
        /// letters after another, as in the whole text. A mark there is drawn on nothing rather than on a dotted
        /// circle.
        std::size_t lead = 0;
    };

    enum class Outcome { Taken, Diverged, TooShort };

    Paragraph ParagraphAt(std::size_t start) const;
    void Begin(std::size_t start, std::size_t lead);
    bool ShapeParagraphs();
    void ShapePartOfParagraph();
    Outcome ShapeFrom(std::size_t from);
    void EndParagraph(const Paragraph& last);
    std::size_t StretchEnd(std::size_t from) const;
    std::size_t ContextStart() const;
    std::optional<int> LineStarting(const Stretch& stretch, std::size_t start) const;
    int SettledLines(const Stretch& stretch, std::size_t end) const;
    void Take(const Stretch& stretch, int first, int end, bool startsAtParagraph);

    const PlainText& _text;
    const FontLibrary::Font& _font;
    const std::optional<int> _width;
    std::deque<Stretch> _stretches;
    std::deque<ShapedLine> _ready;
    /// The paragraph that the next line belongs to, and where that line starts.
    Paragraph _paragraph;
    std::size_t _lineStart = 0;
    /// Where the lines taken of that paragraph start, for the letters before the next.
    std::vector<std::size_t> _lineStarts;
    /// What a paragraph without a strong letter reads as: the last strong paragraph's, or the text's first.
    PangoDirection _direction = PANGO_DIRECTION_LTR;
    bool _done = false;
    /// Enough for the first lines of most boxes. A stretch of which no line can be taken is taken twice as long, and
    /// so are those after it.
    int _stretchCharacters = 256;
};

}  // namespace lantern
