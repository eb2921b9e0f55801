#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "core/util/StringUtil.h"

namespace lantern {

/// The number that is the whole text, white space and a plus sign aside; nothing for any other text, or one out of
/// range.
template <class Number>
std::optional<Number> ParseText(std::string_view text) {
    text = StringUtil::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Widening the bits would show 0.1f as 0.10000000149; going through its shortest text keeps the number that was meant.
inline double WidenAsWritten(float number) {
    char text[32];
    return ParseText<double>({text, std::to_chars(text, std::end(text), number).ptr}).value_or(number);
}

}  // namespace lantern
