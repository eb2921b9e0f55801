/*
 * Turns attribute texts into typed values through one overload for each type. Vectors and insets
 * are split into words, and each word goes through the float overload, so its checks hold for them
 * too. The result tells only whether the text was well formed; what a failed parse leaves in
 * `value` differs between overloads.
 */
#include "engine/resources/Values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <tuple>

#include "engine/resources/Names.h"
#include "engine/resources/Resources.h"

namespace lantern {

namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up, so "12px" and "3 " both fail.
    return error == std::errc() && stop == text.end();
}

/// Reads `Count` numbers, or one that stands for all.
template <class Value, std::size_t Count>
bool ParseNumbers(std::string_view text, Value& value) {
    const auto words = SplitWords(text);
    if (words.size() != Count && words.size() != 1) return false;
    std::array<float, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        // With a single word the index is always 0, so "8" fills all four insets. "1 2" is refused
        // for them.
        if (!ParseValue(words[i % words.size()], numbers[i])) return false;
    }
    // Assigned only after every word has parsed, so a bad one leaves `value` as it was.
    value = std::apply([](auto... each) { return Value{each...}; }, numbers);
    return true;
}

}  // namespace

bool ParseValue(std::string_view text, bool& value) {
    return ParseEnum(text, value, {"false", "true"});
}

bool ParseValue(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, float& value) {
    // `from_chars` accepts "inf" and "nan", which must not get into a layout.
    return ParseNumber(text, value) && std::isfinite(value);
}

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
    return ParseNumbers<Vec2, 2>(text, value);
}

bool ParseValue(std::string_view text, Vec4& value) {
    return ParseNumbers<Vec4, 4>(text, value);
}

bool ParseValue(std::string_view text, Insets& value) {
    return ParseNumbers<Insets, 4>(text, value);
}

bool ParseValue(std::string_view text, Color& value) {
    const auto color = Color::Parse(text);
    value = color.value_or(value);
    return color.has_value();
}

bool ParseValue(std::string_view text, SpriteRef& value) {
    value = text.empty() ? nullptr : Resources::LoadSprite(text);
    return true;
}

}  // namespace lantern
