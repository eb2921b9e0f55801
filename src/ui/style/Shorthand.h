#pragma once

#include <functional>
#include <string_view>

#include "engine/resources/Values.h"

namespace lantern {

/// A layout attribute that holds no value of its own but sets others as it is read, such as a style's name.
/// So the attribute written last wins, and a clone copies the outcome.
template <class T>
class Shorthand {
public:
    explicit Shorthand(std::function<void(const T&)> apply) : _apply(std::move(apply)) {}
    Shorthand(const Shorthand&) = delete;
    /// Each stays bound to its own component.
    Shorthand& operator=(const Shorthand&) { return *this; }

    friend bool ParseValue(std::string_view text, Shorthand& shorthand) {
        T value{};
        if (!ParseValue(text, value)) return false;
        shorthand._apply(value);
        return true;
    }

private:
    std::function<void(const T&)> _apply;
};

}  // namespace lantern
