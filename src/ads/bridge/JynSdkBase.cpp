/*
 * Sets up the receiver of the plugin's messages and turns C++ values into what the plugin takes.
 * Plugin objects are not made here: `TokenObject` and `Bundle` write down a class name and an
 * ordered list of calls.
 */
#include "ads/bridge/JynSdkBase.h"

#include <stdexcept>

#include "ads/bridge/JynAdjustTokens.h"
#include "ads/bridge/JynSdkCallbacks.h"
#include "engine/host/RunInstance.h"
#include "engine/scene/SceneObject.h"

namespace lantern {
namespace {

// Kept per run through `RunInstance`, so a new run makes its receiver again.
struct BridgeStart {
    bool done = false;
};

const char* PutMethod(const PluginValue& value) {
    if (std::holds_alternative<std::string>(value)) return "putString";
    if (std::holds_alternative<int>(value)) return "putInt";
    if (std::holds_alternative<std::int64_t>(value)) return "putLong";
    if (std::holds_alternative<float>(value)) return "putFloat";
    if (std::holds_alternative<double>(value)) return "putDouble";
    if (std::holds_alternative<bool>(value)) return "putBoolean";
    throw std::invalid_argument("Only string、int、long、float、double、bool are supported");
}

}  // namespace

void JynSdkBase::InitCallbacks() {
    const auto& receiver = SceneObject::Create(JynSdkCallbacks::kObjectName).AddComponent<JynSdkCallbacks>();
    // Relies on `Awake` having run inside `AddComponent`: it claims the instance only if no
    // receiver has, so a different one here means this one came second.
    if (JynSdkCallbacks::Instance() == &receiver) return;
    Logger::Error("The scene already holds a JynSdkCallbacks. Please remove it: the ad bridge makes its own.");
}

void JynSdkBase::EnsureCallbacks() {
    // The flag is set before the call, so `InitCallbacks` is not tried again even if it found
    // another receiver.
    if (!std::exchange(RunInstance<BridgeStart>().done, true)) InitCallbacks();
}

PluginValue JynSdkBase::Nullable(const std::optional<std::string>& text) {
    return text ? PluginValue(*text) : PluginValue();
}

PluginValue JynSdkBase::TokenObject(const JynAdjustTokens& tokens) {
    // Tokens that are not set are still passed, as null. "build" must stay last, since it finishes
    // the object that the calls before it fill.
    std::vector<PluginCall> calls{
        {"tokenOfTop10", {Nullable(tokens.Top10Token)}},
        {"tokenOfTop20", {Nullable(tokens.Top20Token)}},
        {"tokenOfTop30", {Nullable(tokens.Top30Token)}},
        {"tokenOfTop40", {Nullable(tokens.Top40Token)}},
        {"tokenOfTop50", {Nullable(tokens.Top50Token)}},
        {"tokenOfTop60", {Nullable(tokens.Top60Token)}},
        {"tokenOfAdImpressionRevenue", {Nullable(tokens.ADImpressionRevenueToken)}},
        {"tokenOfTotalAdsRevenue001", {Nullable(tokens.TotalAdsRevenue001Token)}},
        {"tokenOfTotalAdsRevenueFB", {Nullable(tokens.TotalAdsRevenueFbToken)}},
        {"tokenOfTotalAdsRevenueM", {Nullable(tokens.TotalAdsRevenueMToken)}},
        {"tokenOfTotalAdsRevenueN", {Nullable(tokens.TotalAdsRevenueNToken)}},
        {"build", {}},
    };
    return std::make_shared<PluginObject>(
        PluginObject{"com.adsdk.android.ads.JynAdjustTokens$Builder", std::move(calls)});
}

PluginValue JynSdkBase::Bundle(const AdEventParameters& parameters) {
    // Absent parameters give null, while an empty list gives a bundle without calls.
    if (!parameters) return {};
    auto bundle = std::make_shared<PluginObject>(PluginObject{"android.os.Bundle", {}});
    // The pair "level" and 3 becomes the call putInt("level", 3).
    for (const auto& [key, value] : *parameters) bundle->calls.push_back({PutMethod(value), {key, value}});
    return bundle;
}

}  // namespace lantern
