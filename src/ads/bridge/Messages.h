#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/util/JsonFwd.h"

namespace lantern {

/// The words of the plugin's messages. A type that concerns an ad unit is "On" + format + happening + "Callback".
struct Messages {
    static constexpr const char* CallbackPropsType = "type";
    static constexpr const char* CallbackPropsAdid = "ad_id";
    static constexpr const char* CallbackPropsError = "error";
    static constexpr const char* CallbackPropsRewardLabel = "reward_label";
    static constexpr const char* CallbackPropsRewardAmount = "reward_amount";
    static constexpr const char* CallbackPropsIsSubjectToGdpr = "isSubjectToGDPR";
    static constexpr const char* CallbackPropsADEventKey = "ad_event_key";
    static constexpr const char* CallbackPropsADEventParams = "ad_event_params";

    static constexpr const char* CallbackTypeSdkInitialized = "OnSdkInitializedCallback";
    static constexpr const char* CallbackTypeConsentCheckResult = "OnConsentCheckResult";
    static constexpr const char* CallbackTypeConsentDialogDismiss = "OnConsentDialogDismiss";
    static constexpr const char* CallbackTypeRvRewarded = "OnRvRewardedCallback";
    /// The receiver ignores it.
    static constexpr const char* CallbackTypeADEvent = "OnAdEventCallback";
};

/// One JSON object from the plugin.
using AdMessage = OrderedJson;

struct JynSdkUtils {
    /// Nothing for a text that is not one JSON object; an empty object for no text at all.
    static std::optional<AdMessage> Json2Dict(std::optional<std::string_view> json);
};

// The readers never throw. Those of texts give nothing for a missing or null member, and any other value as its text.
std::optional<std::string> CallbackType(const AdMessage& message);
std::optional<std::string> AdID(const AdMessage& message);
std::optional<std::string> RewardLabel(const AdMessage& message);
std::optional<std::string> AdError(const AdMessage& message);
std::optional<std::string> AdEventKey(const AdMessage& message);
/// -1 unless it is a whole number that fits.
int RewardAmount(const AdMessage& message);
/// Whether consent rules apply; false unless the member is the boolean true.
bool ShouldShow(const AdMessage& message);
/// An empty object unless the member is an object.
AdMessage AdEventParams(const AdMessage& message);

}  // namespace lantern
