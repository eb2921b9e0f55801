#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Alignment.h"

namespace lantern {

/// How a text is set.
struct TextStyle {
    /// The name of a file in the content's "fonts", in any case.
    std::string font = "sairacondensed_medium";
    /// The height of the em, in layout units.
    int fontSize = 48;
    /// The distance between lines, as a factor of the font's own. The game's font has a very tall line.
    float lineSpacing = 0.75f;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    /// Leaves out the lines that the box is too low for. The first line is always drawn.
    bool truncate = true;
    /// Reads colour tags.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

/// One shape of one font.
struct GlyphId {
    /// As numbered by the `FontLibrary`.
    int face = 0;
    unsigned index = 0;
};

/// A text set in a box. Positions are in the box's space; characters are counted without the tags.
struct TextLayout {
    struct Glyph {
        GlyphId id;
        /// On the baseline.
        Vec2 origin;
        std::optional<Color> color;
    };

    struct Character {
        char32_t code = 0;
        float left = 0;
        float width = 0;
        bool rightToLeft = false;
        /// False inside a cluster, such as before a combining mark.
        bool caretStop = true;
    };

    struct Line {
        /// Its characters, without the line feed that ends it, are [firstCharacter, endCharacter).
        int firstCharacter = 0;
        int endCharacter = 0;
        float left = 0;
        float width = 0;
        float top = 0;
        float height = 0;
        float baseline = 0;
    };

    int fontSize = 0;
    /// Those of the lines shown that leave ink.
    std::vector<Glyph> glyphs;
    /// All of them, in the order of the text; those of lines left out have no place.
    std::vector<Character> characters;
    /// Those shown. An empty text has one.
    std::vector<Line> lines;
    /// Of the lines shown.
    Vec2 size{0};
    /// How many characters fit the box: none when the box is lower than the font size.
    int visibleCharacters = 0;
    /// Whether a word was too long for a line of its own.
    bool splitsWord = false;
    /// Whether there is a character that no font has.
    bool missingGlyph = false;

    bool IsCut() const { return visibleCharacters < static_cast<int>(characters.size()); }
};

/// Shapes, wraps, orders and aligns `text`.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);
/// The same from one Pango layout of all of the text, which `LayOutText` lays out a few lines at a time and must agree
/// with. It costs the square of a long text: for tests.
TextLayout LayOutTextInOnePiece(std::string_view text, const TextStyle& style, const Rect& box);

}  // namespace lantern
