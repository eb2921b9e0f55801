/*
 * Turns status values into JSON text and back: Encode packs a value into a JSON tree and writes it
 * out, Decode parses text and unpacks the tree into a fresh value. The overloads of Pack and
 * Unpack carry the form of each type, and those for maps call the ones for their values. Unpack
 * may leave its target half filled on failure; Decode then drops it, so its caller sees a full
 * value or nothing.
 */
#include "core/status/StatusCodec.h"

#include <algorithm>
#include <cmath>

#include "core/util/Json.h"
#include "core/util/JsonText.h"
#include "core/util/StringUtil.h"

namespace lantern {
namespace {

using json = OrderedJson;

json Pack(const auto& plain) {
    return plain;
}

json Pack(float number) {
    // JSON has no numbers for these.
    if (!std::isfinite(number)) return std::to_string(number);
    return number;
}

json Pack(DateTime time) {
    return time.ToString();
}

// JSON keys are text, so a map of 3 to 7 becomes {"3": 7}.
template <class Value>
json Pack(const IntMap<Value>& map) {
    json object = json::object();
    for (const auto& [key, value] : map) object[std::to_string(key)] = Pack(value);
    return object;
}

template <class T>
bool Take(const std::optional<T>& parsed, T& value) {
    if (parsed) value = *parsed;
    return parsed.has_value();
}

bool Unpack(const json& packed, bool& flag) {
    if (packed.is_boolean()) flag = packed.get<bool>();
    return packed.is_boolean();
}

// A number that does not fit is converted first and caught by the comparison: 4294967296 read as a
// 32-bit int gives 0, which differs from the original, so it is refused.
template <std::integral T>
bool Unpack(const json& packed, T& number) {
    if (!packed.is_number_integer()) return false;
    number = packed.get<T>();
    return packed.get<double>() == number;
}

bool Unpack(const json& packed, std::string& text) {
    if (packed.is_string()) text = packed.get<std::string>();
    return packed.is_string();
}

bool Unpack(const json& packed, float& number) {
    if (packed.is_string()) {
        // Text is accepted just for the numbers that Pack writes as text; "1.5" is refused even if
        // it parses, because it is finite.
        return Take(StringUtil::ParseFloat(packed.get<std::string>()), number) && !std::isfinite(number);
    }
    if (!packed.is_number() || std::abs(packed.get<double>()) > std::numeric_limits<float>::max()) return false;
    number = packed.get<float>();
    return true;
}

bool Unpack(const json& packed, DateTime& time) {
    return packed.is_string() && Take(DateTime::Parse(packed.get<std::string>()), time);
}

bool Unpack(const json& packed, IntList& list) {
    return packed.is_array() &&
           std::ranges::all_of(packed, [&](const json& item) { return Unpack(item, list.emplace_back()); });
}

bool Unpack(const json& packed, IntSet& set) {
    IntList list;
    if (!Unpack(packed, list)) return false;
    set.insert(list.begin(), list.end());
    return true;
}

template <class Value>
bool Unpack(const json& packed, IntMap<Value>& map) {
    if (!packed.is_object()) return false;
    for (const auto& member : packed.items()) {
        const auto key = StringUtil::ParseInt(member.key());
        if (!key || !Unpack(member.value(), map[*key])) return false;
    }
    return true;
}

}  // namespace

template <class T>
std::string StatusCodec::Encode(const T& value) {
    return WriteJson(Pack(value));
}

template <class T>
std::optional<T> StatusCodec::Decode(std::string_view text) {
    T value{};
    // With exceptions off, broken text parses to a discarded value, which fails the type test in
    // each Unpack. Empty text is how the store hands over an absent key.
    if (text.empty() || !Unpack(json::parse(text, nullptr, /*allow_exceptions=*/false), value)) return std::nullopt;
    return value;
}

#define LANTERN_INSTANTIATE(Type)                          \
    template std::string StatusCodec::Encode(const Type&); \
    template std::optional<Type> StatusCodec::Decode(std::string_view);
LANTERN_STATUS_TYPES(LANTERN_INSTANTIATE)
#undef LANTERN_INSTANTIATE

std::optional<StatusCodec::Members> StatusCodec::SplitObject(std::string_view text) {
    try {
        const json object = ReadJsonObject(text);
        Members members;
        // Values stay as text here, since their types are known only to the caller that decodes
        // them.
        for (const auto& member : object.items()) members.emplace(member.key(), WriteJson(member.value()));
        return members;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace lantern
