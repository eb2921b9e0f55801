/*
 * Cuts, replaces, escapes and parses text. Cutting gives views into the caller's text, which must
 * outlive them, while replacing, escaping and changing case give new strings. The number parsers
 * go through `ParseText`, which calls back to `Trim` and then takes the whole text or nothing.
 */
#include "core/util/StringUtil.h"

#include <fmt/format.h>

#include "core/util/ParseText.h"
#include "engine/resources/Names.h"

namespace lantern {

std::string StringUtil::DealEscapeSequence(std::string_view text) {
    return Replace(text, "\\n", "\n");
}

namespace {

std::string EscapeOf(unsigned code) {
    switch (code) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return fmt::format("\\u{:04x}", code);
    }
}

}  // namespace

std::string StringUtil::EscapeControls(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Past the end this is 0, so a final 0xC2 is not taken for a control and is copied as it
        // stands.
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0u;
        // In UTF-8 a C1 control is 0xC2 followed by the code point's own byte.
        const bool isC1 = byte == 0xC2 && next >= 0x80 && next < 0xA0;
        if (isC1) {
            escaped += EscapeOf(next);
            ++at;
        } else if (byte < 0x20 || byte == 0x7F) {
            escaped += EscapeOf(byte);
        } else {
            escaped += text[at];
        }
    }
    return escaped;
}

std::string StringUtil::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on after each match, so a `from` inside `to` is not replaced again. An empty
    // `from` would match at 0 forever, so it changes nothing.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> StringUtil::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // The rest is a piece even when empty: "a," split at "," gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string_view StringUtil::Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string StringUtil::ToLower(std::string_view text) {
    return LowerCase(text);
}

std::string StringUtil::ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::optional<int> StringUtil::ParseInt(std::string_view text) {
    return ParseText<int>(text);
}

std::optional<std::uint32_t> StringUtil::ParseUInt(std::string_view text) {
    // For an unsigned type `from_chars` takes no minus sign, so "-1" gives nothing instead of
    // wrapping round.
    return ParseText<std::uint32_t>(text);
}

std::optional<float> StringUtil::ParseFloat(std::string_view text) {
    return ParseText<float>(text);
}

std::optional<bool> StringUtil::ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace lantern
