#pragma once

#include <functional>
#include <string>

#include "core/DrovSingleton.h"
#include "ui/buttons/RewardedVideoSource.h"

namespace lantern {

class AdType;

enum class InterstitialType { None, Normal, OpenAd };

/// The game's ad policy: when the banner is visible, how interstitials are paced, what comes of a rewarded-video offer,
/// and consent. With the switch `showAd` off it starts and shows nothing. Main thread only.
class AdManager : public DrovSingleton<AdManager> {
public:
    /// A developer's switch: outside product builds an offer then grants its reward at once.
    bool SkipRV = false;
    /// An app-open ad or its curtain is on the screen, which keeps the banner hidden.
    bool OpenadShowing = false;

    /// The ad wrapper starts five seconds later, or when remote configuration has been fetched.
    void Init();
    /// Set when a full-screen ad is handed to the wrapper; cleared shortly after one closes.
    bool AddShow() const { return _addShow; }

    /// Shows or hides the banner, as what is on the screen calls for.
    void ShowBanner(const std::string& id = {});
    void HideBanner(const std::string& id = {});
    void RequestBanner();

    /// Shows one unless the pacing holds it back.
    void ShowInterstitial(InterstitialType interstitialType, bool openAd = false);
    /// A no is reported to the plugin, with its reason.
    bool InterstitialLoaded(InterstitialType type);
    void LoadInterstitial();
    /// Whether enough time has passed since the last full-screen ad.
    bool OnAdInterval() const;
    void ResetAdInterval();

    /// `onReward` hears once whether the reward was earned, when the caller may have gone: it captures by `Ref`.
    /// With no video to show, the player gets a toast and it is not called.
    void ShowRewardVideo(RewardedVideoType type, std::function<void(bool earned)> onReward);
    /// A no is reported to the plugin, with its reason.
    bool RewardedVideoLoaded(RewardedVideoType type);
    void LoadRewardVideo();

    // No medium rectangle is configured, so these come to nothing.
    void RequestMrec(const std::string& id = {});
    void ShowMrec(const std::string& id = {});
    void HideMrec(const std::string& id = {});
    bool MrecLoaded();

    bool IsSubjectToGdpr() const;
    /// Asks the plugin for its dialog on the next frame. Without `force` it shows only to a player who has yet to
    /// answer.
    void ShouldShowConsentDialog(bool force);
    static void SetHasUserConsent(bool isConsent);

    void ShowMediationDebugger();

private:
    void HearAds();
    void HearConsent();
    void InitJynSdk();
    void OnRemoteConfigFetched(bool succeeded);
    bool IsAvailable(const AdType& format, const std::string& placement);

    void InterstitialClosedCallBack();
    void RewardedVideoCloseCallBack();
    void OpenAdsClosedCallBack();
    void EndShowSoon();
    void ConsentDialogDismissCallback() const;

    bool _addShow = false;
    bool _jynInited = false;
};

}  // namespace lantern
