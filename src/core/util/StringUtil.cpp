#include "core/util/StringUtil.h"

#include <charconv>

namespace lantern {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = StringUtil::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string StringUtil::DealEscapeSequence(std::string_view text) {
    return Replace(text, "\\n", "\n");
}

std::string StringUtil::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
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
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::optional<int> StringUtil::ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::uint32_t> StringUtil::ParseUInt(std::string_view text) {
    return ParseNumber<std::uint32_t>(text);
}

std::optional<float> StringUtil::ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<bool> StringUtil::ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace lantern
