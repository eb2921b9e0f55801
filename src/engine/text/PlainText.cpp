/*
 * Lists the byte at which each character starts and has Pango find the breaks; both tables get one
 * entry beyond the last character, for the end of the text, which `CharacterCount` leaves out.
 */
#include "engine/text/PlainText.h"

#include <algorithm>

namespace lantern {

PlainText::PlainText(const std::string& text, const std::string& language) : _text(text) {
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) _starts.push_back(at - text.c_str());
    _starts.push_back(text.size());
    _breaks.resize(_starts.size());
    pango_get_log_attrs(text.c_str(), static_cast<int>(text.size()), -1, pango_language_from_string(language.c_str()),
                        _breaks.data(), static_cast<int>(_breaks.size()));
}

int PlainText::CharacterAt(std::size_t byte) const {
    // With starts 0, 1 and 3, byte 2 gives index 2 less one: character 1.
    return static_cast<int>(std::ranges::upper_bound(_starts, byte) - _starts.begin()) - 1;
}

}  // namespace lantern
