#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/bridge/AdPlugin.h"

namespace lantern {

class JynAdjustTokens;

/// Where an ad is offered, such as "Hint"; nothing when the game does not say.
using AdPlacement = std::optional<std::string>;
/// The parameters of an event that the plugin reports, in their order; nothing is not the same as none.
using AdEventParameters = std::optional<std::vector<std::pair<std::string, PluginValue>>>;

/// The keys that the wrapper asks of the plugin's remote configuration.
struct JynRemoteConfigKeys {
    static constexpr const char* MediationStyle = "ad_md_style";
    static constexpr const char* EnableBanner = "adsdk_enable_banner";
    static constexpr const char* EnableMRec = "adsdk_enable_mrec";
    static constexpr const char* EnableInterstitial = "adsdk_enable_interstitial";
    static constexpr const char* EnableRewarded = "adsdk_enable_rewarded";
    static constexpr const char* EnableOpenAds = "adsdk_enable_open_ads";
};

/// What the bridges share: the receiver of the plugin's messages, and the values that take building.
class JynSdkBase {
public:
    /// Makes the receiving object. Logs an error when another receiver got there first.
    static void InitCallbacks();

protected:
    /// `InitCallbacks`, the first time in a run.
    static void EnsureCallbacks();

    static PluginValue Nullable(const std::optional<std::string>& text);
    static PluginValue TokenObject(const JynAdjustTokens& tokens);
    /// Throws `std::invalid_argument` for a parameter that is null or an object.
    static PluginValue Bundle(const AdEventParameters& parameters);
};

}  // namespace lantern
