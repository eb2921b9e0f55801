#include "core/util/JsonText.h"

#include <cstddef>
#include <stdexcept>

#include "core/util/Json.h"

namespace lantern {
namespace {

using Json = OrderedJson;

/// Copying and writing JSON recurse, so a hostile depth would overflow the stack.
constexpr int kMaxDepth = 64;

/// Counts the brackets outside strings, which in valid JSON is how deep the reader will go; text that is not valid the
/// reader refuses anyway. Counting while it reads would take its callback, which at the end of each object or array
/// searches the enclosing one from the start, so that an object of n members that are objects would cost n².
void RequireSaneDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (inString) {
            if (character == '\\') ++at;
            inString = character != '"';
        } else if (character == '"') {
            inString = true;
        } else if (character == '{' || character == '[') {
            if (++depth > kMaxDepth) throw std::invalid_argument("the JSON is nested too deeply");
        } else if (character == '}' || character == ']') {
            --depth;
        }
    }
}

}  // namespace

std::string WriteJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ReadJsonObject(std::string_view text) {
    // The parser would take a zero byte for the end of the text, and miss the damage.
    if (text.find('\0') != std::string_view::npos) throw std::invalid_argument("not valid JSON: it holds a zero byte");
    RequireSaneDepth(text);
    try {
        Json object = Json::parse(text);
        if (!object.is_object()) throw std::invalid_argument("not one JSON object");
        return object;
    } catch (const Json::parse_error& error) {
        throw std::invalid_argument("not valid JSON at byte " + std::to_string(error.byte));
    } catch (const Json::out_of_range&) {
        throw std::invalid_argument("a number is out of range");
    }
}

}  // namespace lantern
