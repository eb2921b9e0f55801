// Composite formatting: the placeholders of translated texts and of resource-name patterns.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "core/util/ParseText.h"
#include "core/util/StringUtil.h"

namespace lantern {
namespace {

constexpr size_t kDefaultCapacity = 1024;
constexpr int kMaxDigits = 30;

[[noreturn]] void Invalid() {
    throw std::invalid_argument("Format is invalid.");
}

int ParseWithin(std::string_view text, int least, int most) {
    const auto number = StringUtil::ParseInt(text);
    if (!number || *number < least || *number > most) Invalid();
    return *number;
}

struct NumberStyle {
    size_t wholeDigits = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
};

// The count of '0' gives the digits that must appear, and the places after the point are those
// that may: "#,##0.0#" asks for one whole digit, one or two decimals and grouping. With no '0' at
// all, as in "#", zero is written as the empty text.
NumberStyle ParsePattern(std::string_view pattern) {
    if (pattern.size() > kMaxDigits || pattern.find_first_not_of("0#,.") != std::string_view::npos) Invalid();
    const size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view fraction = pattern.substr(std::min(point + 1, pattern.size()));
    return {.wholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<size_t>(std::ranges::count(fraction, '0')),
            .maxDecimals = fraction.size(),
            .grouped = whole.find(',') != std::string_view::npos};
}

size_t DigitCount(std::string_view specifier, size_t unstated) {
    return specifier.size() > 1 ? static_cast<size_t>(ParseWithin(specifier.substr(1), 0, kMaxDigits)) : unstated;
}

NumberStyle ParseStyle(std::string_view specifier) {
    const std::string letter = StringUtil::ToLower(specifier.substr(0, 1));
    if (letter == "d") return {.wholeDigits = std::max<size_t>(DigitCount(specifier, 1), 1)};
    if (letter != "f" && letter != "n") return ParsePattern(specifier);
    const size_t decimals = DigitCount(specifier, 2);
    return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = letter == "n"};
}

/// The digits of |number| × 10^decimals. Halves round up as they read in decimal (1.005 gives 101), as players expect.
std::string ScaledDigits(double number, size_t decimals) {
    const double scaled = std::abs(number) * std::pow(10.0, static_cast<double>(decimals));
    // In binary, 1.005 × 100 is 100.49999999999999; written with fifteen digits it becomes 100.5,
    // which `round` takes to 101.
    return fmt::format("{:.0f}", std::round(ParseText<double>(fmt::format("{:.15g}", scaled)).value_or(0)));
}

std::string ScaledDigits(std::int64_t number, size_t decimals) {
    // Cutting the sign from the text, instead of negating the number, also works for the smallest
    // 64-bit value, whose positive does not fit.
    return std::to_string(number).substr(number < 0 ? 1 : 0) + std::string(decimals, '0');
}

// The last `maxDecimals` of `digits` belong after the point. With "0.0#", 0.05 arrives as "5", is
// padded to "005" and splits into "0" and "05"; 1.5 arrives as "150" and loses its last zero.
std::string Punctuate(std::string digits, bool negative, const NumberStyle& style) {
    digits.erase(0, digits.find_first_not_of('0'));
    // Zero is judged after rounding, so -0.04 with "0.0" is written 0.0, without a minus sign.
    const bool isZero = digits.empty();
    digits = fmt::format("{:0>{}}", digits, style.wholeDigits + style.maxDecimals);
    std::string fraction = digits.substr(digits.size() - style.maxDecimals);
    digits.resize(digits.size() - style.maxDecimals);
    while (fraction.size() > style.minDecimals && fraction.back() == '0') fraction.pop_back();
    // Works from the right, so that a new comma does not shift the places still to come: 1234567,
    // 1234,567, 1,234,567.
    for (size_t end = digits.size(); style.grouped && end > 3; end -= 3) digits.insert(end - 3, ",");
    return (negative && !isZero ? "-" : "") + digits + (fraction.empty() ? "" : ".") + fraction;
}

std::string Write(const std::string& text, std::string_view /*specifier*/) {
    return text;
}

std::string Write(double number, std::string_view specifier) {
    // Infinity and NaN have no digits to arrange, so they are written without regard to the
    // specifier.
    if (specifier.empty() || !std::isfinite(number)) return fmt::format("{}", number);
    const NumberStyle style = ParseStyle(specifier);
    return Punctuate(ScaledDigits(number, style.maxDecimals), number < 0, style);
}

std::string Write(std::int64_t number, std::string_view specifier) {
    if (specifier.empty()) return std::to_string(number);
    // Letter case chooses the digits here, so X is settled before `ParseStyle`, which ignores
    // case: 255 with X4 is 00FF, with x4 00ff.
    if (specifier[0] == 'x') return fmt::format("{:0{}x}", number, DigitCount(specifier, 1));
    if (specifier[0] == 'X') return fmt::format("{:0{}X}", number, DigitCount(specifier, 1));
    const NumberStyle style = ParseStyle(specifier);
    return Punctuate(ScaledDigits(number, style.maxDecimals), number < 0, style);
}

/// Removes `separator` and all after it from `text`, and gives what followed it.
std::string_view CutTail(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return {};
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

/// `item` is what stands between the braces: index[,width][:specifier].
std::string Fill(std::string_view item, std::span<const FormatArg> args) {
    // The colon is cut first, since a pattern may hold a comma: "1,8:#,0" gives the specifier
    // "#,0", then the width "8" and the index "1".
    const std::string_view specifier = CutTail(item, ':');
    const std::string_view padding = CutTail(item, ',');
    // With no arguments the upper limit is -1, so every index is refused.
    const FormatArg& arg = args[static_cast<size_t>(ParseWithin(item, 0, static_cast<int>(args.size()) - 1))];
    std::string text = std::visit([&](const auto& value) { return Write(value, specifier); }, arg.value);
    if (padding.empty()) return text;
    const int width = ParseWithin(padding, -1000, 1000);
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

FormatArg::FormatArg(float number) : value(WidenAsWritten(number)) {}

std::string_view StringUtil::RequireFormat(const char* format) {
    if (!format) Invalid();
    return format;
}

std::string StringUtil::FormatList(std::string_view format, std::span<const FormatArg> args) {
    // Kept per thread so that its memory serves the next call; the return copies the text out.
    // Nothing called in the loop may come back here on the same thread, as that would clear the
    // text begun.
    thread_local std::string builder(kDefaultCapacity, '\0');
    builder.clear();
    for (size_t at; (at = format.find_first_of("{}")) != std::string_view::npos;) {
        builder.append(format.substr(0, at));
        format.remove_prefix(at);
        const bool escaped = format.starts_with("{{") || format.starts_with("}}");
        // An escaped pair is consumed as two characters, a placeholder up to its '}'. A lone '}'
        // is found at 0 and an unclosed '{' finds none, so both are refused.
        const size_t end = escaped ? 1 : format.find('}');
        if (end == 0 || end == std::string_view::npos) Invalid();
        builder.append(escaped ? std::string(1, format[0]) : Fill(format.substr(1, end - 1), args));
        format.remove_prefix(end + 1);
    }
    return builder.append(format);
}

}  // namespace lantern
