#pragma once

#include <string>
#include <vector>

#include <pango/pango.h>

namespace lantern {

/// The shown text of a layout, with where each of its characters starts and what Pango says of it. Only the text
/// layer includes this.
class PlainText {
public:
    /// Keeps `text`, which must outlive it, and breaks it by the rules of `language`.
    PlainText(const std::string& text, const std::string& language);

    const std::string& Text() const { return _text; }
    int CharacterCount() const { return static_cast<int>(_starts.size()) - 1; }
    /// The character that the byte belongs to; the count for the end of the text.
    int CharacterAt(std::size_t byte) const;
    /// Where the character starts; the length of the text for the count.
    std::size_t ByteOf(int character) const { return _starts[character]; }
    /// Of a character, or of the end of the text.
    const PangoLogAttr& Breaks(int character) const { return _breaks[character]; }

private:
    const std::string& _text;
    std::vector<std::size_t> _starts;
    std::vector<PangoLogAttr> _breaks;
};

}  // namespace lantern
