#include "core/util/JsonText.h"

#include <stdexcept>

#include "core/util/Json.h"

namespace lantern {
namespace {

using Json = OrderedJson;

/// Copying and writing JSON recurse, so a hostile depth would overflow the stack.
constexpr int kMaxDepth = 64;

/// The library's own reader, which counts how deep it is. Its reader with a callback would do as well, but at the end
/// of each object or array it searches the enclosing one from the start, so that an object of n members that are
/// objects costs n².
class DepthLimitedReader : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    explicit DepthLimitedReader(Json& result) : Base(result) {}

    bool start_object(std::size_t size) { return Deeper() && Base::start_object(size); }
    bool start_array(std::size_t size) { return Deeper() && Base::start_array(size); }
    bool end_object() { return --_depth, Base::end_object(); }
    bool end_array() { return --_depth, Base::end_array(); }

private:
    bool Deeper() {
        if (++_depth > kMaxDepth) throw std::invalid_argument("the JSON is nested too deeply");
        return true;
    }

    int _depth = 0;
};

}  // namespace

std::string WriteJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ReadJsonObject(std::string_view text) {
    // The parser would take a zero byte for the end of the text, and miss the damage.
    if (text.find('\0') != std::string_view::npos) throw std::invalid_argument("not valid JSON: it holds a zero byte");
    try {
        Json object;
        DepthLimitedReader reader(object);
        Json::sax_parse(text, &reader);
        if (!object.is_object()) throw std::invalid_argument("not one JSON object");
        return object;
    } catch (const Json::parse_error& error) {
        throw std::invalid_argument("not valid JSON at byte " + std::to_string(error.byte));
    } catch (const Json::out_of_range&) {
        throw std::invalid_argument("a number is out of range");
    }
}

}  // namespace lantern
