/*
 * A plain colour value with arithmetic on all four channels, alpha included, and no clamping, so
 * sums and differences can leave the range from 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

namespace lantern {

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    // A colour made without values is opaque white, which changes nothing when multiplied.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Alpha is scaled as well: half of opaque white is grey at alpha 0.5. WithAlpha can put it
    // back.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace lantern
