/*
 * Takes a command line apart from the front. The typed readers build on `Word`, which moves
 * `_rest` past what it returns, so a word that turns out to be wrong has already been taken.
 * `_rest` is only a view, so the line must outlive the object.
 */
#include "drive/Arguments.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/host/Device.h"
#include "engine/resources/Names.h"

namespace lantern {

namespace {

template <class T>
std::optional<T> ReadNumber(std::string_view word) {
    T value{};
    const auto [stop, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be used up, which refuses "12px", and "1.5" as an integer. The
    // comparison is negated so that NaN, which fails every comparison, is refused along with
    // infinity.
    if (error != std::errc() || stop != word.end() || !(std::abs(static_cast<double>(value)) < 1e10)) return {};
    return value;
}

}  // namespace

std::string Arguments::Word() {
    if (Empty()) throw Refusal("an argument is missing");
    const std::string_view word = SplitWords(_rest).front();
    // The blank after the word stays, and `Text` drops that one only, so further blanks belong to
    // the text.
    _rest = {word.end(), _rest.end()};
    return std::string(word);
}

double Arguments::Number() {
    const std::string word = Word();
    if (const auto number = ReadNumber<double>(word)) return *number;
    throw Refusal("not a number: " + word);
}

int Arguments::Integer() {
    const std::string word = Word();
    if (const auto number = ReadNumber<int>(word)) return *number;
    throw Refusal("not a whole number: " + word);
}

bool Arguments::OnOrOff() {
    const std::string word = Word();
    if (word != "on" && word != "off") throw Refusal("expected on or off, not " + word);
    return word == "on";
}

Vec2 Arguments::Point() {
    const double x = Number();
    return FlipVertically({x, Number()});
}

std::string Arguments::Text() {
    if (_rest.starts_with(' ')) _rest.remove_prefix(1);
    if (_rest.empty()) throw Refusal("an argument is missing");
    return std::string(std::exchange(_rest, {}));
}

bool Arguments::Empty() const {
    return SplitWords(_rest).empty();
}

// Looks without taking, so a command can have optional numbers.
bool Arguments::NextIsNumber() const {
    return !Empty() && ReadNumber<double>(SplitWords(_rest).front());
}

// Its own inverse: on a screen 600 high, 20 becomes 580 and 580 becomes 20.
Vec2 FlipVertically(Vec2 point) {
    return {point.x, Device::Current().screenSize.y - point.y};
}

}  // namespace lantern
