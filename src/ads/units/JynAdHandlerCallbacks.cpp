// How the ad-unit manager follows the plugin's messages. A message sets its unit's state whatever that was, also for a
// unit that is not configured.

#include "ads/bridge/JynLogger.h"
#include "ads/units/JynAdHandler.h"

namespace lantern {
namespace {

using enum LoadAdStatus;
using Error = const std::optional<std::string>&;

// The text in `rest` follows the id directly, so callers bring their own separators. A reward
// labelled gems with amount 5 on unit u1 logs "Rewarded_OnAdReceivedRewardEvent --- adUnitId:u1;
// Label:gems; Amount:5;".
void Trace(std::string_view handler, const std::string& id, std::string_view rest) {
    JynLogger::D(fmt::format("{} --- adUnitId:{}{}", handler, id, rest));
}

// A failure that came without an error still logs the ";ErrorInfo:" part, with nothing after it.
void TraceFailure(std::string_view handler, const std::string& id, Error error) {
    Trace(handler, id, ";ErrorInfo:" + error.value_or(""));
}

}  // namespace

// The listener keeps only a view of `name`, so the characters must outlive it; the string literals
// passed here do. Names ending in "OpenedEvent" are logged without the closing semicolon that the
// others get.
void JynAdHandler::On(AdSignal& from, const char* name, std::function<void(Id)> act) {
    from.Add(this, [handler = std::string_view(name), act = std::move(act)](Id id) {
        Trace(handler, id, handler.ends_with("OpenedEvent") ? "" : ";");
        act(id);
    });
}

// The state is set before the event goes out, so a listener that asks about the unit already finds
// the new one. Without a `status`, as for clicks, the state stays as it was. `to` is held by
// reference and must live as long as the listener.
void JynAdHandler::Relay(AdSignal& from, const char* name, const AdSignal& to, std::optional<LoadAdStatus> status) {
    On(from, name, [this, &to, status](Id id) {
        if (status) SetStatusBydId(id, *status);
        to.Emit(id);
    });
}

// Subscribes directly instead of through `On`, whose action receives only the id and would lose
// the error that has to be logged and passed on.
void JynAdHandler::Relay(AdErrorSignal& from, const char* name, const AdErrorSignal& to,
                         std::optional<LoadAdStatus> status) {
    from.Add(this, [this, name, &to, status](Id id, Error error) {
        TraceFailure(name, id, error);
        if (status) SetStatusBydId(id, *status);
        to.Emit(id, error);
    });
}

void JynAdHandler::AttachBannerHandlers() {
    auto& from = JynSdkCallbacks::Events().Banner;
    // A loaded banner and a failed one both end in `TryToLoadOtherAdsAfterBannerResult`, so ads
    // that wait for the banner's result are not held up by a failure.
    On(from.OnBannerLoadedCallback, "Banner_OnAdLoadedEvent", [this](Id id) {
        SetSuccessStatus(id);
        BannerLoadedSuccessCallBack.Emit(id);
        TryToLoadOtherAdsAfterBannerResult();
    });
    from.OnBannerLoadFailedCallback.Add(this, [this](Id id, Error error) { OnBannerLoadFailed(id, error); });
    Relay(from.OnBannerClickedCallback, "Banner_OnAdClickedEvent", BannerAdClickedCallback);
    Relay(from.OnBannerExpandedCallback, "Banner_OnAdExpandedEvent", BannerAdExpandedCallback);
    Relay(from.OnBannerCollapsedCallback, "Banner_OnAdCollapsedEvent", BannerAdCollapsedCallback);
}

// Here the event goes out before the state is set, the other way round from `Relay`, so listeners
// still find the unit's earlier state.
void JynAdHandler::OnBannerLoadFailed(Id id, Error error) {
    TraceFailure("Banner_OnAdLoadFailedEvent", id, error);
    BannerLoadedFailedCallBack.Emit(id, error);
    SetFailedStatus(id);
    TryToLoadOtherAdsAfterBannerResult();
}

// Only a load result changes the state here. Clicking, expanding and collapsing are passed on and
// leave it alone.
void JynAdHandler::AttachMRecHandlers() {
    auto& from = JynSdkCallbacks::Events().MRec;
    Relay(from.OnMRecLoadedCallback, "MRec_OnAdLoadedEvent", MrecLoadedSuccessCallBack, Success);
    Relay(from.OnMRecLoadFailedCallback, "MRec_OnAdLoadFailedEvent", MrecLoadedFailedCallBack, Failed);
    Relay(from.OnMRecClickedCallback, "MRec_OnAdClickedEvent", MrecAdClickedCallback);
    Relay(from.OnMRecExpandedCallback, "MRec_OnAdExpandedEvent", MrecAdExpandedCallback);
    Relay(from.OnMRecCollapsedCallback, "MRec_OnAdCollapsedEvent", MrecAdCollapsedCallback);
}

// In a normal round the unit goes from Loading to Success, then Shown, then Idle when the ad
// closes, and the close asks for the next load.
void JynAdHandler::AttachInterstitialHandlers() {
    auto& from = JynSdkCallbacks::Events().Interstitial;
    Relay(from.OnInterstitialAdLoadedCallback, "Interstitial_OnAdLoadedEvent", InterstitialLoadedSuccessCallBack,
          Success);
    Relay(from.OnInterstitialAdLoadFailedCallback, "Interstitial_OnAdLoadFailedEvent", InterstitialLoadedFailedCallBack,
          Failed);
    Relay(from.OnInterstitialAdDisplayedCallback, "Interstitial_OnAdDisplayedEvent", InterstitialShownCallBack, Shown);
    Relay(from.OnInterstitialAdFailedToDisplayCallback, "Interstitial_OnAdDisplayFailedEvent",
          InterstitialPlayFailedCallBack, Failed);
    Relay(from.OnInterstitialAdClickedCallback, "Interstitial_OnAdClickedEvent", InterstitialClickedCallBack);
    // Asks for the next ad while this one is open. The state is not touched first, so `BeginLoad`,
    // the gate of every load, decides by the current one.
    On(from.OnInterstitialAdOpenedCallback, "Interstitial_OnAdOpenedEvent", [this](Id id) {
        InterstitialOpenedCallBack.Emit(id);
        LoadInterstitial(id);
    });
    // The unit must be Idle before the reload, because the load has to pass `BeginLoad`, which
    // judges by the state. Listeners hear of the close before the next load is requested.
    On(from.OnInterstitialAdClosedCallback, "Interstitial_OnAdHiddenEvent", [this](Id id) {
        SetIdleStatus(id);
        InterstitialClosedCallBack.Emit(id);
        LoadInterstitial(id);
    });
}

void JynAdHandler::AttachOpenAdHandlers() {
    auto& from = JynSdkCallbacks::Events().OpenAd;
    Relay(from.OnOpenAdLoadedCallback, "OpenAd_OnAdLoadedEvent", OpenAdLoadedSuccessCallBack, Success);
    Relay(from.OnOpenAdLoadFailedCallback, "OpenAd_OnAdLoadFailedEvent", OpenAdLoadedFailedCallBack, Failed);
    Relay(from.OnOpenAdDisplayedCallback, "OpenAd_OnAdDisplayedEvent", OpenAdShownCallBack, Shown);
    Relay(from.OnOpenAdFailedToDisplayCallback, "OpenAd_OnAdDisplayFailedEvent", OpenAdPlayFailedCallBack);
    Relay(from.OnOpenAdClickedCallback, "OpenAd_OnAdClickedEvent", OpenAdClickedCallBack);
    // As with interstitials, opening and closing each ask for the next ad, and only closing makes
    // the unit Idle first.
    On(from.OnOpenAdOpenedCallback, "OpenAd_OnAdOpenedEvent", [this](Id id) {
        OpenAdOpenedCallBack.Emit(id);
        LoadOpenAd(id);
    });
    On(from.OnOpenAdClosedCallback, "OpenAd_OnAdHiddenEvent", [this](Id id) {
        SetIdleStatus(id);
        OpenAdClosedCallBack.Emit(id);
        LoadOpenAd(id);
    });
}

// Closing, a failed display and the reward have methods of their own, since they also settle the
// callback given to `ShowAd`. Unlike the other full-screen formats, opening is only passed on; the
// next load is requested on closing.
void JynAdHandler::AttachRewardedHandlers() {
    auto& from = JynSdkCallbacks::Events().Rv;
    Relay(from.OnRvAdLoadedCallback, "Rewarded_OnAdLoadedEvent", RewardedVideoLoadedSuccessCallBack, Success);
    Relay(from.OnRvAdLoadFailedCallback, "Rewarded_OnAdLoadFailedEvent", RewardedVideoLoadedFailedCallBack, Failed);
    Relay(from.OnRvAdDisplayedCallback, "OnAdRevenuePaidEvent", RewardedVideoPlaySuccessCallBack, Shown);
    Relay(from.OnRvAdClickedCallback, "Rewarded_OnAdClickedEvent", RewardedVideoClickCallBack);
    Relay(from.OnRvAdOpenedCallback, "Rewarded_OnAdOpenedEvent", RewardedVideoOpenedCallBack);
    On(from.OnRvAdClosedCallback, "Rewarded_OnAdHiddenEvent", [this](Id id) { OnRewardedClosed(id); });
    from.OnRvAdFailedToDisplayCallback.Add(this, [this](Id id, Error error) { OnRewardedDisplayFailed(id, error); });
    // This signal also carries a label and an amount, which neither `On` nor `Relay` can take.
    from.OnRvAdRewardedCallback.Add(
        this, [this](Id id, const std::string& label, int amount) { OnRewardReceived(id, label, amount); });
}

void JynAdHandler::OnRewardedDisplayFailed(Id id, Error error) {
    Trace("Rewarded_OnAdDisplayFailedEvent", id, fmt::format("; ErrorInfo:{}; ", error.value_or("")));
    RewardedVideoPlayFailedCallBack.Emit(id, error);
    SetFailedStatus(id);
    // A video that could not be displayed counts as not earned, whatever the reward flag says.
    FinishRewardedVideo(false);
}

// Only notes the reward and announces it. The callback from `ShowAd` waits until the video closes,
// when `OnRewardedClosed` reads the flag.
void JynAdHandler::OnRewardReceived(Id id, const std::string& label, int amount) {
    Trace("Rewarded_OnAdReceivedRewardEvent", id, fmt::format("; Label:{}; Amount:{};", label, amount));
    _tempRvRewardedGotten = true;
    RewardedVideoGetRewardCallBack.Emit(id, label, amount);
}

void JynAdHandler::OnRewardedClosed(Id id) {
    // The flag is passed by value, so the callback gets its old value although
    // `FinishRewardedVideo` clears it first. A reward followed by a close reports true, a close
    // alone false.
    FinishRewardedVideo(_tempRvRewardedGotten);
    SetIdleStatus(id);
    RewardedVideoCloseCallBack.Emit(id);
    LoadRewardedVideo(id);
}

void JynAdHandler::FinishRewardedVideo(bool earned) {
    // Taken out before it runs: it may show the next video, whose callback has to stay.
    const RewardCallback callback = std::exchange(_rvRewardedCallBack, nullptr);
    // Cleared before the callback runs, so a reward from this video cannot count for one that the
    // callback starts. Clearing happens even when no callback is waiting.
    _tempRvRewardedGotten = false;
    if (callback) Guarded([&] { callback(earned); });
}

}  // namespace lantern
