#include "services/EventDic.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace lantern {
namespace {

using Json = nlohmann::ordered_json;

/// Copying and writing JSON recurse, so a hostile depth would overflow the stack.
constexpr int kMaxJsonDepth = 64;

bool RefuseDeepNesting(int depth, Json::parse_event_t, const Json&) {
    if (depth > kMaxJsonDepth) throw std::invalid_argument("the JSON is nested too deeply");
    return true;
}

}  // namespace

std::string EventValue::ToString() const {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

Json EventValue::ToJson() const {
    if (!std::holds_alternative<float>(value)) return std::visit([](const auto& held) { return Json(held); }, value);
    // Through its text, so that 0.37f is not written as 0.3700000047683716.
    const std::string text = ToString();
    double widened = 0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

EventDic::EventDic(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

void EventDic::Set(std::string_view key, EventValue value) {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    if (found == _entries.end()) {
        _entries.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

const EventValue* EventDic::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    return found == _entries.end() ? nullptr : &found->second;
}

std::string EventDic::Text(std::string_view key) const {
    const EventValue* value = Find(key);
    return value ? value->ToString() : "";
}

Json EventDic::ToJson() const {
    Json object = Json::object();
    for (const auto& [key, value] : _entries) object[key] = value.ToJson();
    return object;
}

std::string EventDic::ToJsonText() const {
    return WriteJson(ToJson());
}

std::string WriteJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ReadJsonObject(std::string_view text) {
    try {
        Json object = Json::parse(text, RefuseDeepNesting);
        if (!object.is_object()) throw std::invalid_argument("not a JSON object");
        return object;
    } catch (const Json::parse_error& error) {
        throw std::invalid_argument(fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const Json::out_of_range&) {
        throw std::invalid_argument("a number is out of range");
    }
}

}  // namespace lantern
