#include "core/util/JsonUtils.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/host/Logger.h"

namespace lantern {
namespace {

/// Copying and printing a value recurse, so a server must not choose how deep.
constexpr int kMaxDepth = 64;

bool LimitDepth(int depth, JsonUtils::Value::parse_event_t /*event*/, JsonUtils::Value& /*value*/) {
    if (depth > kMaxDepth) throw std::invalid_argument("nested too deeply");
    return true;
}

}  // namespace

std::string JsonUtils::TextOf(const Value& value) {
    if (value.is_null()) return "";
    return value.is_string() ? value.get<std::string>() : value.dump();
}

JsonUtils::Value JsonUtils::ReadObject(std::string_view json) {
    try {
        Value object = Value::parse(json, LimitDepth);
        if (!object.is_object()) throw std::invalid_argument("not a JSON object");
        return object;
    } catch (const Value::parse_error& error) {
        // The parser's own message quotes the text, and request headers with the account token come through here.
        throw std::invalid_argument("not valid JSON at byte " + std::to_string(error.byte));
    }
}

std::string JsonUtils::Write(const Value& object) {
    try {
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
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    Logger::Warning("@JsonUtlis JsonToDic un handle type = {}!", name ? name.get() : type.name());
}

}  // namespace lantern
