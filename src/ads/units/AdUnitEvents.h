#pragma once

#include "ads/bridge/JynSdkCallbacks.h"

namespace lantern {

/// What the ad-unit manager tells the game, as the plugin's messages arrive.
struct AdUnitEvents {
    Signal<> OnSdkInitSuccessCallBack;
    /// Carries whether consent rules apply to the player.
    Signal<bool> ConsentCheckResultCallback;
    Signal<> ConsentDialogDismissCallback;
    /// The plugin keeps the player's choice to itself, so nothing raises these.
    Signal<> GdprAcceptedCallback, GdprRejectCallback, GdprUnsetCallback;

    AdSignal BannerLoadedSuccessCallBack;
    AdErrorSignal BannerLoadedFailedCallBack;
    AdSignal BannerAdClickedCallback;
    AdSignal BannerAdCollapsedCallback;
    AdSignal BannerAdExpandedCallback;

    AdSignal MrecLoadedSuccessCallBack;
    AdErrorSignal MrecLoadedFailedCallBack;
    AdSignal MrecAdClickedCallback;
    AdSignal MrecAdCollapsedCallback;
    AdSignal MrecAdExpandedCallback;

    AdSignal InterstitialLoadedSuccessCallBack;
    AdErrorSignal InterstitialLoadedFailedCallBack;
    AdErrorSignal InterstitialPlayFailedCallBack;
    AdSignal InterstitialOpenedCallBack;
    AdSignal InterstitialClosedCallBack;
    AdSignal InterstitialShownCallBack;
    AdSignal InterstitialClickedCallBack;

    AdSignal OpenAdLoadedSuccessCallBack;
    AdErrorSignal OpenAdLoadedFailedCallBack;
    AdErrorSignal OpenAdPlayFailedCallBack;
    AdSignal OpenAdOpenedCallBack;
    AdSignal OpenAdClosedCallBack;
    AdSignal OpenAdShownCallBack;
    AdSignal OpenAdClickedCallBack;

    AdSignal RewardedVideoLoadedSuccessCallBack;
    AdErrorSignal RewardedVideoLoadedFailedCallBack;
    AdSignal RewardedVideoPlaySuccessCallBack;
    AdSignal RewardedVideoClickCallBack;
    AdErrorSignal RewardedVideoPlayFailedCallBack;
    AdRewardSignal RewardedVideoGetRewardCallBack;
    AdSignal RewardedVideoCloseCallBack;
    AdSignal RewardedVideoOpenedCallBack;
};

}  // namespace lantern
