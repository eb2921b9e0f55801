/*
 * Parses the plugin's JSON messages and reads single members out of them, giving a fixed default
 * where a member is missing or of the wrong kind. `Json2Dict` makes the message, and each reader
 * then takes its member through `Member`, the text readers by way of `TextMember`. Nothing is kept
 * between calls.
 */
#include "ads/bridge/Messages.h"

#include "core/util/JsonText.h"
#include "core/util/JsonUtils.h"
#include "engine/host/Logger.h"

namespace lantern {
namespace {

/// Null when it is missing.
AdMessage Member(const AdMessage& message, const char* key) {
    // A missing key ends up as null, so callers handle a missing member and an explicit null in
    // the same way.
    const auto found = message.find(key);
    return found == message.end() ? AdMessage() : *found;
}

std::optional<std::string> TextMember(const AdMessage& message, const char* key) {
    const AdMessage value = Member(message, key);
    if (value.is_null()) return std::nullopt;
    return JsonUtils::TextOf(value);
}

}  // namespace

std::optional<AdMessage> JynSdkUtils::Json2Dict(std::optional<std::string_view> json) {
    try {
        // Only an absent text is replaced by "{}"; an empty string still goes to the parser.
        // `std::in_place` builds the message directly, without the optional's converting
        // constructors.
        return std::optional<AdMessage>(std::in_place, ReadJsonObject(json.value_or("{}")));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::optional<std::string> CallbackType(const AdMessage& message) {
    return TextMember(message, Messages::CallbackPropsType);
}

std::optional<std::string> AdID(const AdMessage& message) {
    return TextMember(message, Messages::CallbackPropsAdid);
}

std::optional<std::string> RewardLabel(const AdMessage& message) {
    return TextMember(message, Messages::CallbackPropsRewardLabel);
}

std::optional<std::string> AdError(const AdMessage& message) {
    return TextMember(message, Messages::CallbackPropsError);
}

std::optional<std::string> AdEventKey(const AdMessage& message) {
    return TextMember(message, Messages::CallbackPropsADEventKey);
}

int RewardAmount(const AdMessage& message) {
    const AdMessage amount = Member(message, Messages::CallbackPropsRewardAmount);
    // The integer check comes first, so 2.0 is refused. The comparison then catches values that
    // `get<int>` would cut short: 4294967301 narrows to 5, which differs from the double
    // 4294967301.0, so the result is -1.
    if (amount.is_number_integer() && amount.get<double>() == amount.get<int>()) return amount.get<int>();
    Logger::Warning("The ad plugin's \"{}\" is not a 32-bit whole number", Messages::CallbackPropsRewardAmount);
    return -1;
}

bool ShouldShow(const AdMessage& message) {
    return Member(message, Messages::CallbackPropsIsSubjectToGdpr) == true;
}

AdMessage AdEventParams(const AdMessage& message) {
    AdMessage parameters = Member(message, Messages::CallbackPropsADEventParams);
    return parameters.is_object() ? parameters : AdMessage::object();
}

}  // namespace lantern
