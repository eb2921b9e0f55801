#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/Geometry.h"

namespace lantern {

/// A command that cannot be carried out. The driver answers with the reason and goes on.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The rest of a command line. Each call takes the next argument, or throws a `Refusal`.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) {}

    std::string Word();
    double Number();
    int Integer();
    bool OnOrOff();
    /// Window pixels from the top left, given as a screen point.
    Vec2 Point();
    /// All that is left, blanks included.
    std::string Text();

    bool Empty() const;
    bool NextIsNumber() const;

private:
    std::string_view _rest;
};

/// Turns a screen point into window pixels from the top left, and the other way round.
Vec2 FlipVertically(Vec2 point);

}  // namespace lantern
