#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/util/JsonText.h"

namespace lantern {

/// A number, flag or text that remembers its type, because the outside services convert each type differently.
/// An enumeration is passed as its name.
struct EventValue {
    EventValue(int number) : value(number) {}
    EventValue(std::int64_t number) : value(number) {}
    EventValue(float number) : value(number) {}
    EventValue(double number) : value(number) {}
    EventValue(bool flag) : value(flag) {}
    EventValue(const char* text) : value(std::string(text ? text : "")) {}
    EventValue(std::string_view text) : value(std::string(text)) {}
    EventValue(std::string text) : value(std::move(text)) {}

    /// The shortest decimal text that reads back as the number; "True" or "False" for a flag.
    std::string ToString() const;
    OrderedJson ToJson() const;
    bool operator==(const EventValue&) const = default;

    std::variant<int, std::int64_t, float, double, bool, std::string> value;
};

/// Named values in the order they were first set: `EventDic{{"lv", 3}, {"mode", "classic"}}`.
class EventDic {
public:
    using Entry = std::pair<std::string, EventValue>;

    EventDic() = default;
    EventDic(std::initializer_list<Entry> entries);

    void Set(std::string_view key, EventValue value);
    /// Null when there is no such key.
    const EventValue* Find(std::string_view key) const;
    /// The value's text form; empty when there is no such key.
    std::string Text(std::string_view key) const;
    int Count() const { return static_cast<int>(_entries.size()); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    OrderedJson ToJson() const;
    std::string ToJsonText() const;
    bool operator==(const EventDic&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace lantern
