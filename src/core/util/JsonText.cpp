#include "core/util/JsonText.h"

#include <stdexcept>

#include "core/util/Json.h"

namespace lantern {
namespace {

using Json = OrderedJson;

/// Copying and writing JSON recurse, so a hostile depth would overflow the stack.
constexpr int kMaxDepth = 64;

bool RefuseDeepNesting(int depth, Json::parse_event_t, const Json&) {
    if (depth > kMaxDepth) throw std::invalid_argument("the JSON is nested too deeply");
    return true;
}

}  // namespace

std::string WriteJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ReadJsonObject(std::string_view text) {
    // The parser would take a zero byte for the end of the text, and miss the damage.
    if (text.find('\0') != std::string_view::npos) throw std::invalid_argument("not valid JSON: it holds a zero byte");
    try {
        Json object = Json::parse(text, RefuseDeepNesting);
        if (!object.is_object()) throw std::invalid_argument("not one JSON object");
        return object;
    } catch (const Json::parse_error& error) {
        throw std::invalid_argument("not valid JSON at byte " + std::to_string(error.byte));
    } catch (const Json::out_of_range&) {
        throw std::invalid_argument("a number is out of range");
    }
}

}  // namespace lantern
