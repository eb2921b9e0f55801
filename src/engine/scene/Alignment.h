#pragma once

#include <string_view>

#include "engine/scene/Geometry.h"

namespace lantern {

/// Where content sits in a rectangle that has room to spare.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of the spare room that lies to the left of the content, and above it.
inline Vec2 LeadingShare(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return Vec2(column, row) * 0.5f;
}

/// Layouts write the words of the anchors: "top-left", "top", ... "center", ... "bottom-right".
bool ParseValue(std::string_view text, Alignment& value);

}  // namespace lantern
