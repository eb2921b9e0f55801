/*
 * Small text helpers that work on bytes, whatever the locale.
 */
#include "engine/resources/Names.h"

#include <algorithm>

namespace lantern {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Bytes outside A to Z stay as they are, including those of UTF-8 sequences.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

// The words are views into `text`, which must outlive them.
std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::vector<std::string_view> words;
    for (std::size_t start = 0; (start = text.find_first_not_of(blanks, start)) != std::string_view::npos;) {
        // The last word may have no blank after it, and `min` then turns npos into the end of the
        // text.
        const std::size_t end = std::min(text.find_first_of(blanks, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

}  // namespace lantern
