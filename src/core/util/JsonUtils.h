#pragma once

// This header brings in the whole JSON library: include it from source files only.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/util/Json.h"
#include "core/util/JsonText.h"
#include "core/util/StringUtil.h"

namespace lantern {

/// Converts between JSON objects and dictionaries keyed by int, unsigned int or text. Failures are logged, not thrown.
class JsonUtils {
public:
    /// A value of any type.
    using Value = OrderedJson;
    /// A map that keeps its entries in the order they were added.
    template <class TKey, class TValue>
    using Dictionary = OrderedMap<TKey, TValue>;

    /// Gives the entries read before the first error. Numbers and booleans can be read as `std::string` values.
    template <class TKey, class TValue>
    static Dictionary<TKey, TValue> JsonToDic(std::string_view json) {
        Dictionary<TKey, TValue> result;
        try {
            for (auto& [name, value] : ReadMembers<TValue>(json)) Add(result, name, std::move(value));
        } catch (const std::exception& error) {
            LogReadError(error);
        }
        return result;
    }

    /// Gives the empty text when writing fails. Throws `std::invalid_argument` when two keys have the same text.
    template <class Map>
    static std::string DicToJson(const Map& dictionary) {
        Value object = Value::object();
        for (const auto& [key, value] : dictionary) {
            const std::string name = StringUtil::Format("{0}", key);
            if (!object.emplace(name, value).second) throw std::invalid_argument("two keys are written as " + name);
        }
        return Write(object);
    }

    /// A text as it stands, null as the empty text, anything else as JSON.
    static std::string TextOf(const Value& value);

private:
    template <class TValue>
    static Dictionary<std::string, TValue> ReadMembers(std::string_view json) {
        Dictionary<std::string, TValue> members;
        const Value object = ReadJsonObject(json);
        for (const auto& member : object.items()) members.emplace(member.key(), Convert<TValue>(member.value()));
        return members;
    }

    template <class TValue>
    static TValue Convert(const Value& value) {
        if constexpr (std::is_same_v<TValue, std::string>) {
            if (value.is_primitive()) return TextOf(value);
        }
        return value.get<TValue>();
    }

    template <class TKey, class TValue>
    static void Add(Dictionary<TKey, TValue>& result, const std::string& name, TValue value) {
        std::optional<TKey> key;
        if constexpr (std::is_same_v<TKey, int>) {
            key = StringUtil::ParseInt(name);
        } else if constexpr (std::is_same_v<TKey, std::uint32_t>) {
            key = StringUtil::ParseUInt(name);
        } else if constexpr (std::is_same_v<TKey, std::string>) {
            key = name;
        } else {
            return LogUnhandledKey(typeid(TKey));
        }
        if (!key) throw std::invalid_argument("\"" + name + "\" is not a key of this type");
        if (!result.emplace(*key, std::move(value)).second)
            throw std::invalid_argument("\"" + name + "\" repeats a key");
    }

    static std::string Write(const Value& object);
    static void LogReadError(const std::exception& error);
    static void LogUnhandledKey(const std::type_info& type);
};

using JsonUtlis = JsonUtils;

}  // namespace lantern
