#pragma once

#include <functional>
#include <map>

#include "ads/bridge/JynSdkBase.h"
#include "ads/units/AdData.h"
#include "ads/units/AdUnitEvents.h"
#include "ads/units/AdUnitStates.h"
#include "ads/units/JynEnabledAdFormats.h"
#include "core/DrovSingleton.h"

namespace lantern {

/// The ad-unit manager. It starts the plugin, keeps a load state for each unit, turns requests by format into plugin
/// calls, and passes the plugin's answers on as its own events. Whether an ad may be shown is for `AdManager` to say.
///
/// Until the plugin has reported itself initialised, and for a format without a unit, requests do nothing and questions
/// are answered with false; only reports and the reload switches go out before that.
class JynAdHandler : public DrovSingleton<JynAdHandler>, public AdUnitStates, public AdUnitEvents {
public:
    /// Gets whether the reward was earned.
    using RewardCallback = std::function<void(bool earned)>;

    /// Reads the remote switches and the mediation, and starts the plugin, anew if it was running.
    void InitSDK();
    void InitConsentManager(GdprTool defaultGdprTool, const std::string& privacyPolicyLink);
    bool Initialized() const { return _isInitSuccess; }
    Mediation CurrentMediation() const { return _currentmeidation; }

    /// Loads the format's unit unless it is ready. A banner loads only at initialisation and when it is to be shown.
    void TriggerAd(const AdType& format, const AdPlacement& placement = {});
    /// Returns whether the plugin has the ad to show; a unit whose ad has expired starts loading again instead. Only
    /// after true is `rvRewardedCallBack` called, once, when the rewarded video closes or fails to display.
    bool ShowAd(const AdType& format, const AdPlacement& placement = {}, RewardCallback rvRewardedCallBack = {});
    /// These three are for banners and medium rectangles.
    void HideAd(const AdType& format);
    void DestroyAd(const AdType& format);
    void EnableAdAutoRefresh(const AdType& format, bool enable);

    bool IsAdLoaded(const AdType& format) const;
    /// Asks the plugin.
    bool IsAdReady(const AdData& unit) const;
    bool IsAdLoadedOrReady(const AdType& format) const;
    bool isDisableBanner() const;

    /// Tells the plugin why an ad was not shown.
    void ReportShowAdLimitedByClient(const AdType& format, const std::string& limitation, const AdPlacement& placement);
    void SetExtraParameterForMaxAd(const AdType& format, const std::string& key, const std::string& value);
    void SetInterstitialReloadAfterFailed(const AdType& format, bool reload);
    void SetOpenAdReloadAfterFailed(const AdType& format, bool reload);
    void SetRvReloadAfterFailed(const AdType& format, bool reload);

    static void HideBanner(Id id);
    static void HideMrec(Id id);
    static void EnableBannerAutoRefresh(Id id, bool enable);
    static void EnableMRecAutoRefresh(Id id, bool enable);

private:
    /// The format's unit, once the plugin is initialised.
    const AdData* UsableUnit(const AdType& format) const;
    /// The same, with a line in the debug log when it is too early.
    const AdData* RequestedUnit(const AdType& format) const;

    void OnSdkInitialized();
    void TryToLoadOtherAdsAfterBannerResult();

    void LoadAdByData(const AdData& unit, const AdPlacement& placement = {});
    void LoadAll(AdFormat format);
    /// The gate of every load: moves the unit to Loading if it may load.
    bool BeginLoad(Id id, bool formatEnabled);
    void RequestBanner(Id id, AdPosition position, const AdPlacement& placement);
    void RequestMrec(Id id, AdPosition position, const AdPlacement& placement);
    void LoadInterstitial(Id id, const AdPlacement& placement = {});
    void LoadOpenAd(Id id, const AdPlacement& placement = {});
    void LoadRewardedVideo(Id id, const AdPlacement& placement = {});

    bool ShowInline(const AdData& unit, const AdPlacement& placement);
    bool ShowFullScreen(const AdData& unit, const AdPlacement& placement, RewardCallback rvRewardedCallBack);
    /// For a unit that the plugin says is not ready. Returns whether it still counted as loaded.
    bool ForgetExpired(Id id);
    /// Returns whether the plugin has to be told.
    bool MarkHidden(Id id);

    // JynAdHandlerCallbacks.cpp
    void AttachBannerHandlers();
    void AttachMRecHandlers();
    void AttachInterstitialHandlers();
    void AttachOpenAdHandlers();
    void AttachRewardedHandlers();
    /// Each hears `from`, logs it under the handler's `name`, and acts.
    void On(AdSignal& from, const char* name, std::function<void(Id)> act);
    void Relay(AdSignal& from, const char* name, const AdSignal& to, std::optional<LoadAdStatus> status = {});
    void Relay(AdErrorSignal& from, const char* name, const AdErrorSignal& to, std::optional<LoadAdStatus> status = {});
    void OnBannerLoadFailed(Id id, const std::optional<std::string>& error);
    void OnRewardedDisplayFailed(Id id, const std::optional<std::string>& error);
    void OnRewardReceived(Id id, const std::string& label, int amount);
    void OnRewardedClosed(Id id);
    void FinishRewardedVideo(bool earned);

    bool _isInitSuccess = false;
    Mediation _currentmeidation = Mediation::Max;
    JynEnabledAdFormats _enabledAdFormats = JynEnabledAdFormats::Builder().Build();
    bool _shouldLoadOtherAdsAfterBannerResult = false;
    /// The banners and medium rectangles that were shown (true) or hidden (false).
    std::map<std::string, bool> _bannerShow;
    RewardCallback _rvRewardedCallBack;
    bool _tempRvRewardedGotten = false;

    bool _hearsAds = false;
    bool _hearsInitialization = false;
    bool _hearsConsent = false;
};

}  // namespace lantern
