/*
 * Keeps event values in a list in which each key occurs once, and writes them out as text or JSON.
 * Lookups go through the list from the front.
 */
#include "services/EventDic.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/util/Json.h"
#include "core/util/ParseText.h"

namespace lantern {
namespace {

using Json = OrderedJson;

}  // namespace

std::string EventValue::ToString() const {
    // Taken first, as the formatter below would write "true" or "false" in lower case.
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

Json EventValue::ToJson() const {
    // A plain conversion to double would turn 0.1f into 0.10000000149011612, so floats go their
    // own way.
    if (const float* number = std::get_if<float>(&value)) return WidenAsWritten(*number);
    return std::visit([](const auto& held) { return Json(held); }, value);
}

EventDic::EventDic(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

void EventDic::Set(std::string_view key, EventValue value) {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    if (found == _entries.end()) {
        _entries.emplace_back(key, std::move(value));
    } else {
        // A repeated key keeps its first place and takes the new value: a, b, a gives a, b.
        found->second = std::move(value);
    }
}

const EventValue* EventDic::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    // Points into the list, so a later `Set` with a new key can invalidate it.
    return found == _entries.end() ? nullptr : &found->second;
}

std::string EventDic::Text(std::string_view key) const {
    const EventValue* value = Find(key);
    return value ? value->ToString() : "";
}

Json EventDic::ToJson() const {
    // Starts as an object, so that an empty dictionary gives {} and not null.
    Json object = Json::object();
    for (const auto& [key, value] : _entries) object[key] = value.ToJson();
    return object;
}

std::string EventDic::ToJsonText() const {
    return WriteJson(ToJson());
}

}  // namespace lantern
