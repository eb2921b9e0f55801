/*
 * Writes values and objects as text for the templates in the header, and logs the read errors and
 * unsupported key types they meet.
 */
#include "core/util/JsonUtils.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/host/Logger.h"

namespace lantern {

std::string JsonUtils::TextOf(const Value& value) {
    if (value.is_null()) return "";
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string JsonUtils::Write(const Value& object) {
    try {
        // By default `dump` throws on a string that is not UTF-8, where `WriteJson` replaces the
        // bytes.
        return object.dump();
    } catch (const Value::exception& error) {
        Logger::Error("@JsonUtlis DicToJson error !@{}", error.what());
        return "";
    }
}

void JsonUtils::LogReadError(const std::exception& error) {
    Logger::Error("@JsonUtlis parse json error !@{}", error.what());
}

void JsonUtils::LogUnhandledKey(const std::type_info& type) {
    // The demangled name comes from malloc, so `free` releases it; null, on failure, leaves the
    // raw name.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    Logger::Warning("@JsonUtlis JsonToDic un handle type = {}!", name ? name.get() : type.name());
}

}  // namespace lantern
