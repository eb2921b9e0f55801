#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "core/util/StringUtil.h"

namespace lantern {

/// The number that is the whole text, white space aside; nothing for any other text, or one out of range.
template <class Number>
std::optional<Number> ParseText(std::string_view text) {
    text = StringUtil::Trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace lantern
