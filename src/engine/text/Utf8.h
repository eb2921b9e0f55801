#pragma once

#include <string>
#include <string_view>

namespace lantern {

// A character, here and throughout the text layer, is one Unicode code point.

/// `text` with U+FFFD in place of every byte that is not well-formed UTF-8.
std::string ValidUtf8(std::string_view text);
int CountCharacters(std::string_view text);
/// The byte at which the character of that index starts; the text's length for any index beyond it.
std::size_t ByteOfCharacter(std::string_view text, int index);

}  // namespace lantern
