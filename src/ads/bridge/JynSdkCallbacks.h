#pragma once

#include <optional>
#include <string>

#include "engine/host/Signal.h"
#include "engine/scene/Component.h"

namespace lantern {

/// Carries the ad unit's id.
using AdSignal = Signal<const std::string&>;
/// Carries the ad unit's id and the plugin's error text, if it gave one.
using AdErrorSignal = Signal<const std::string&, const std::optional<std::string>&>;
/// Carries the ad unit's id, and the reward's label and amount.
using AdRewardSignal = Signal<const std::string&, const std::string&, int>;

/// Receives the ad plugin's JSON messages and raises each as an event. The events last for the run, and anyone may
/// hear them with or without a receiver.
class JynSdkCallbacks : public Component {
public:
    static constexpr const char* kObjectName = "JynSdkCallbacks";
    static constexpr const char* kMessageName = "OnJynCallback";

    struct InterstitialEvents {
        AdSignal OnInterstitialAdLoadedCallback;
        AdErrorSignal OnInterstitialAdLoadFailedCallback;
        AdSignal OnInterstitialAdDisplayedCallback;
        AdErrorSignal OnInterstitialAdFailedToDisplayCallback;
        AdSignal OnInterstitialAdClickedCallback;
        AdSignal OnInterstitialAdOpenedCallback;
        AdSignal OnInterstitialAdClosedCallback;
    };
    struct OpenAdEvents {
        AdSignal OnOpenAdLoadedCallback;
        AdErrorSignal OnOpenAdLoadFailedCallback;
        AdSignal OnOpenAdDisplayedCallback;
        AdErrorSignal OnOpenAdFailedToDisplayCallback;
        AdSignal OnOpenAdClickedCallback;
        AdSignal OnOpenAdOpenedCallback;
        AdSignal OnOpenAdClosedCallback;
    };
    struct RvEvents {
        AdSignal OnRvAdLoadedCallback;
        AdErrorSignal OnRvAdLoadFailedCallback;
        AdSignal OnRvAdDisplayedCallback;
        AdErrorSignal OnRvAdFailedToDisplayCallback;
        AdSignal OnRvAdClickedCallback;
        AdSignal OnRvAdOpenedCallback;
        AdSignal OnRvAdClosedCallback;
        AdRewardSignal OnRvAdRewardedCallback;
    };
    struct BannerEvents {
        AdSignal OnBannerLoadedCallback;
        AdErrorSignal OnBannerLoadFailedCallback;
        AdSignal OnBannerClickedCallback;
        AdSignal OnBannerOpenedCallback;
        AdSignal OnBannerClosedCallback;
        AdSignal OnBannerExpandedCallback;
        AdSignal OnBannerCollapsedCallback;
    };
    struct MRecEvents {
        AdSignal OnMRecLoadedCallback;
        AdErrorSignal OnMRecLoadFailedCallback;
        AdSignal OnMRecClickedCallback;
        AdSignal OnMRecOpenedCallback;
        AdSignal OnMRecClosedCallback;
        AdSignal OnMRecExpandedCallback;
        AdSignal OnMRecCollapsedCallback;
    };
    struct AllEvents {
        Signal<> OnSdkInitializedCallback;
        /// Carries whether consent rules apply to the player.
        Signal<bool> OnConsentCheckResultCallback;
        Signal<> OnConsentDialogDismissCallback;
        InterstitialEvents Interstitial;
        OpenAdEvents OpenAd;
        RvEvents Rv;
        BannerEvents Banner;
        MRecEvents MRec;
    };

    static AllEvents& Events();
    /// The first receiver that woke; null until one has.
    static JynSdkCallbacks* Instance();

    /// Drops a message that cannot be read, has an unknown type, or lacks a member that its event needs.
    static void OnJynCallback(std::optional<std::string_view> properties);
    bool OnMessage(std::string_view name, std::string_view argument) override;

protected:
    void Awake() override;
};

}  // namespace lantern
