#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Geometry.h"

namespace lantern {

// How attribute texts become values. Each returns whether the text was well formed. To let layouts set a type of
// your own, declare an overload beside that type.

bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Vec4& value);
/// "left top right bottom", or one number for all.
bool ParseValue(std::string_view text, Insets& value);
bool ParseValue(std::string_view text, Color& value);
/// "atlas/name", a name alone, or empty for no sprite. A missing sprite is reported and gives none.
bool ParseValue(std::string_view text, SpriteRef& value);

template <class T>
bool ParseValue(std::string_view text, std::optional<T>& value) {
    return ParseValue(text, value.emplace());
}

/// For an enumeration whose values count from 0 in the order of `names`.
template <class Enum>
bool ParseEnum(std::string_view text, Enum& value, std::initializer_list<std::string_view> names) {
    for (const std::string_view& name : names) {
        if (name != text) continue;
        value = static_cast<Enum>(&name - names.begin());
        return true;
    }
    return false;
}

}  // namespace lantern
