#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/resources/Values.h"

namespace lantern {

class Component;

/// One value of a component that layouts, clones and clips can reach by name.
struct Field {
    std::string_view name;
    void* address;
    bool (*parse)(std::string_view text, void* address);
    void (*copy)(void* to, const void* from);
    /// How many floats the value consists of; 0 when a clip cannot blend it.
    int floatCount;
};

/// What a component fills in `Describe`: `fields("speed", _speed);`. Any type with a `ParseValue` overload will do.
class Fields {
public:
    static Fields Of(Component& component);

    template <class T>
    void operator()(std::string_view name, T& value) {
        _fields.push_back({
            name,
            &value,
            [](std::string_view text, void* address) { return ParseValue(text, *static_cast<T*>(address)); },
            [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
            kIsFloats<T> ? static_cast<int>(sizeof(T) / sizeof(float)) : 0,
        });
    }

    const Field* Find(std::string_view name) const;
    const std::vector<Field>& All() const { return _fields; }

private:
    template <class T>
    static constexpr bool kIsFloats = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec4> ||
                                      std::is_same_v<T, Color> || std::is_same_v<T, Insets>;

    std::vector<Field> _fields;
};

}  // namespace lantern
