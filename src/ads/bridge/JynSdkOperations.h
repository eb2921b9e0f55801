/*
 * Turns typed C++ calls into calls by name on the plugin object that `Bridge::Plugin()` supplies.
 * The public functions turn enums into numbers and pass their arguments to `Call`, or to `Ask`
 * when they need an answer, and `Ask` itself goes through `Call`. The target is a template
 * parameter, so it is fixed at compile time. A bridge that derives from this class can replace an
 * operation by declaring a function of the same name, as `JynSdkEditor` does with `TrackEvent`.
 */
#pragma once

#include "ads/bridge/AdEnums.h"
#include "ads/bridge/JynSdkBase.h"

namespace lantern {

/// Every operation of the ad plugin, as one call by its wire name to `Bridge::Plugin()`. Nothing is checked and nothing
/// is kept: arguments go out and answers come back as they are.
template <class Bridge>
class JynSdkOperations : public JynSdkBase {
    using Str = const std::string&;
    using Place = const AdPlacement&;

public:
    // Initialisation and state
    static std::string GetSdkVersion() { return Ask<std::string>("getSdkVersion"); }
    static void InitializeSdk() { Call("initializeSdk"); }
    // Goes out under a wire name of its own, so the plugin sees two different methods rather than
    // one with an optional argument.
    static void InitializeSdk(Mediation mediation) { Call("initializeSdkWithMediation", ToInt(mediation)); }
    // `AbsentPlugin` answers false to every wire name that starts with "is". A new yes-or-no
    // question with another prefix needs its own case there, as "showConsentDialog" has.
    static bool IsSdkInitialized() { return Ask<bool>("isSdkInitialized"); }
    static Mediation GetMediation() { return ToMediation(Ask<int>("getPlatform")); }
    // The string is what reaches the plugin, and it can differ from the function's name, as it
    // does here. Renaming the function must leave the string alone.
    static void SetDefaultMediation(Mediation mediation) { Call("setDefaultMediationPlatform", ToInt(mediation)); }
    static void SwitchMediation(Mediation target) { Call("switchMediationPlatform", ToInt(target)); }
    static void EnableDebug(bool enable) { Call("enableDebug", enable); }
    static void ShowMediationDebugger() { Call("showMediationDebugger"); }
    static void SetIsLogTaEvent(bool isLog) { Call("setIsLogTaEvent", isLog); }
    static bool IsLogTaEvent() { return Ask<bool>("isLogTaEvent"); }
    static void SetIsLogFirebaseAdImpressionEvent(bool isLog) { Call("setIsLogFirebaseAdImpressionEvent", isLog); }
    static bool IsLogFirebaseAdImpressionEvent() { return Ask<bool>("isLogFirebaseAdImpressionEvent"); }
    static void SetMute(bool mute) { Call("setMute", mute); }
    static void OnRemoteConfigFetchCompleted() { Call("onRemoteConfigFetchCompleted"); }

    // Consent
    static void InitConsentManager(GdprTool tool, Str policyLink) {
        Call("initConsentManager", ToInt(tool), policyLink);
    }
    // The capitals of the wire name differ from those of the function.
    static bool IsSubjectToGdpr() { return Ask<bool>("isSubjectToGDPR"); }
    /// Whether the dialog was shown.
    static bool ShowConsentDialog(bool force) { return Ask<bool>("showConsentDialog", force); }
    static void SetHasUserConsent(bool hasUserConsent) { Call("setHasUserConsent", hasUserConsent); }

    // Interstitials
    static void LoadInterstitial(Str id, Place placement) { Call("loadInterstitial", id, Nullable(placement)); }
    static bool IsInterstitialReady(Str id) { return Ask<bool>("isInterstitialReady", id); }
    static void ShowInterstitial(Str id, Place placement) { Call("showInterstitial", id, Nullable(placement)); }
    static void DestroyInterstitial(Str id) { Call("destroyInterstitial", id); }
    static void SetInterstitialReloadAfterFailed(Str id, bool reload) {
        Call("setInterstitialReloadAfterFailed", id, reload);
    }
    static void SetInterstitialExtraParametersForMax(Str id, Str key, Str value) {
        Call("setInterstitialExtraParametersForMax", id, key, value);
    }

    // App-open ads
    static void LoadOpenAd(Str id, Place placement) { Call("loadOpenAd", id, Nullable(placement)); }
    static bool IsOpenAdReady(Str id) { return Ask<bool>("isOpenAdReady", id); }
    static void ShowOpenAd(Str id, Place placement) { Call("showOpenAd", id, Nullable(placement)); }
    static void DestroyOpenAd(Str id) { Call("destroyOpenAd", id); }
    static void SetOpenAdReloadAfterFailed(Str id, bool reload) { Call("setOpenAdReloadAfterFailed", id, reload); }
    static void SetOpenAdExtraParametersForMax(Str id, Str key, Str value) {
        Call("setOpenAdExtraParametersForMax", id, key, value);
    }

    // Rewarded videos
    static void LoadRv(Str id, Place placement) { Call("loadRv", id, Nullable(placement)); }
    // Uses the same wire name as the form above but sends three arguments instead of two.
    static void LoadRv(Str id, Place placement, bool isRetry) { Call("loadRv", id, Nullable(placement), isRetry); }
    static bool IsRvReady(Str id) { return Ask<bool>("isRvReady", id); }
    static void ShowRv(Str id, Place placement) { Call("showRv", id, Nullable(placement)); }
    static void DestroyRv(Str id) { Call("destroyRv", id); }
    static void SetRVReloadAfterFailed(Str id, bool reload) { Call("setRVReloadAfterFailed", id, reload); }
    static void SetRewardedExtraParametersForMax(Str id, Str key, Str value) {
        Call("setRewardedExtraParametersForMax", id, key, value);
    }

    // Banners
    static void LoadBanner(Str id, AdPosition position, Place placement) {
        // The position goes out as a number between the id and the placement. It is given at load
        // time only; `ShowBanner` has no parameter for it.
        Call("loadBanner", id, ToInt(position), Nullable(placement));
    }
    static bool IsBannerReady(Str id) { return Ask<bool>("isBannerReady", id); }
    static void ShowBanner(Str id, Place placement) { Call("showBanner", id, Nullable(placement)); }
    static void DestroyBanner(Str id) { Call("destroyBanner", id); }
    // Only banners and medium rectangles have a hide operation; the full-screen formats have none.
    static void HideBanner(Str id) { Call("hideBanner", id); }
    static void EnableBannerAutoRefresh(Str id, bool enable) { Call("enableBannerAutoRefresh", id, enable); }
    static void SetBannerExtraParametersForMax(Str id, Str key, Str value) {
        Call("setBannerExtraParametersForMax", id, key, value);
    }

    // Medium rectangles
    static void LoadMRec(Str id, AdPosition position, Place placement) {
        Call("loadMRec", id, ToInt(position), Nullable(placement));
    }
    static bool IsMRecReady(Str id) { return Ask<bool>("isMRecReady", id); }
    static void ShowMRec(Str id, Place placement) { Call("showMRec", id, Nullable(placement)); }
    static void DestroyMRec(Str id) { Call("destroyMRec", id); }
    static void HideMRec(Str id) { Call("hideMRec", id); }
    static void EnableMRecAutoRefresh(Str id, bool enable) { Call("enableMRecAutoRefresh", id, enable); }
    static void SetMRecExtraParametersForMax(Str id, Str key, Str value) {
        Call("setMRecExtraParametersForMax", id, key, value);
    }

    // Reports, attribution and revenue
    /// The plugin takes the placement before the limitation.
    static void ReportShowAdLimitedByClient(Str adId, Str limitation, Place placement) {
        Call("reportShowAdLimitedByClient", adId, Nullable(placement), limitation);
    }
    // The whole token record travels as a single argument.
    static void SetAdjustTokens(const JynAdjustTokens& tokens) { Call("setAdjustTokens", TokenObject(tokens)); }
    static void SetGameLevel(int currentLevel) { Call("setGameLevel", currentLevel); }
    static void SetUserId(Str userIdentifier) { Call("setUserId", userIdentifier); }
    static void SetExtraParameter(Str key, Str value) { Call("setExtraParameter", key, value); }
    static void SetDayCountSinceInstall(int dayCount) { Call("setDayCountSinceInstall", dayCount); }
    // A run without the plugin answers -1, so callers must expect a negative count.
    static int GetFrequencyOfEvent(CountedEvent event) { return Ask<int>("getFrequencyOfEvent", ToInt(event)); }
    /// All that the player's ads have earned.
    static double GetLtAdValue() { return Ask<double>("getLtAdValue"); }
    /// Throws `std::invalid_argument`, and sends nothing, when a parameter is null or an object.
    static void TrackEvent(Str name, const AdEventParameters& parameters) {
        // `Bundle` runs while the arguments are being evaluated, before the body of `Call` is
        // entered. That is why a refused parameter leaves nothing sent.
        Call("trackEvent", name, Bundle(parameters));
    }

    // The plugin's own remote configuration
    static std::string GetRcString(Str key, Str fallback) { return Ask<std::string>("getRcString", key, fallback); }
    // The parameter type matters as well as the value. A fallback written as 3 becomes 3.0 before
    // it is wrapped, so a plugin that hands the fallback back, as `AbsentPlugin` does, returns the
    // double that `Ask` demands.
    static double GetRcDouble(Str key, double fallback) { return Ask<double>("getRcDouble", key, fallback); }
    static int GetRcInt(Str key, int fallback) { return Ask<int>("getRcInt", key, fallback); }
    static bool GetRcBool(Str key, bool fallback) { return Ask<bool>("getRcBool", key, fallback); }

private:
    // Every operation here ends in this function, so `EnsureCallbacks` runs before the first
    // request whichever operation that is. The arguments are wrapped in the order given and carry
    // no names, so their position and type are all that the plugin can go by.
    static PluginValue Call(std::string_view method, const auto&... arguments) {
        EnsureCallbacks();
        return Bridge::Plugin().Call(method, {PluginValue(arguments)...});
    }

    // The answer must hold exactly the type asked for. `std::get` converts nothing and throws when
    // the type differs: an int 0 in reply to a question for a double would throw, which is why
    // `AbsentPlugin` answers "getLtAdValue" with 0.0.
    template <class Answer>
    static Answer Ask(std::string_view method, const auto&... arguments) {
        return std::get<Answer>(Call(method, arguments...));
    }
};

}  // namespace lantern
