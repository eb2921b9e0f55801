// Builds one JSON object of up to 130,560 members from the input and hands it to the readers of the core. The first
// byte, shifted left by the second's remainder by 10, is the count, so that most inputs stay small enough to run fast;
// the first line after them is a member in which each `%` stands for the member's number, and the rest comes after the
// last one: `\x80\x05"k%": [%]\n"k3": {}` is 4,096 members and a repeat of the fourth.
// A reader that is quadratic in the count shows as a timeout. docs/testing.md says how to run it.

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/Settings.h"
#include "core/status/StatusCodec.h"
#include "core/util/Json.h"
#include "core/util/JsonText.h"
#include "core/util/JsonUtils.h"
#include "engine/host/Logger.h"

namespace lantern {
namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

std::string Build(std::string_view input) {
    if (input.size() < 2) return std::string(input);
    const int count = static_cast<unsigned char>(input[0]) << (static_cast<unsigned char>(input[1]) % 10);
    input.remove_prefix(2);
    const std::string_view member = input.substr(0, input.find('\n'));
    const std::string_view rest = member.size() < input.size() ? input.substr(member.size() + 1) : "";
    std::string json = "{";
    for (int index = 0; index < count; ++index) {
        for (const char character : member) {
            if (character == '%') {
                json.append(std::to_string(index));
            } else {
                json.push_back(character);
            }
        }
        json.push_back(',');
    }
    if (rest.empty() && count > 0) json.pop_back();
    return json.append(rest).append("}");
}

std::optional<OrderedJson> Read(const std::string& json) {
    try {
        return ReadJsonObject(json);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

void RequireEveryMemberFound(const OrderedJson& object) {
    for (auto member = object.begin(); member != object.end(); ++member) Require(object.find(member.key()) == member);
}

/// Every member is found where it stands, also after others have gone, and the object reads back as it is written.
/// Erasing costs the size of the object, so only a few go.
void CheckObject(OrderedJson object) {
    RequireEveryMemberFound(object);
    Require(ReadJsonObject(WriteJson(object)) == object);
    for (int erased = 0; erased < 3 && !object.empty(); ++erased) {
        const std::string name = std::next(object.begin(), static_cast<long>(object.size() / 2)).key();
        object.erase(name);
        Require(!object.contains(name));
    }
    RequireEveryMemberFound(object);
}

void Run(std::string_view input) {
    const std::string json = Build(input);
    const auto object = Read(json);
    const auto members = StatusCodec::SplitObject(json);
    Require(object.has_value() == members.has_value());
    if (!object) return;
    Require(members->size() == object->size());
    CheckObject(*object);
    Require(JsonUtils::JsonToDic<std::string, std::string>(json).size() <= object->size());
    Require(JsonUtils::JsonToDic<int, JsonUtils::Value>(json).size() <= object->size());
    try {
        Settings::Parse(json);
    } catch (const SettingsError&) {
    }
}

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lantern::Logger::SetEnabled(false);
    lantern::Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
