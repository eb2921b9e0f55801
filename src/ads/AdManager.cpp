/*
 * Decides when the game's ads may appear, while a shared unit handler and the ad SDK load and show
 * them. Init subscribes to ad, consent and tracking callbacks first, then leaves the SDK to be
 * started by a successful remote config fetch or by a delay, whichever comes first. Requests to
 * show an interstitial or a rewarded video pass the ads switch and their own conditions, then ask
 * whether an ad is ready, and ask for a load when none is. Shown ads raise flags that the close
 * callbacks lower, and closing an interstitial or a rewarded video also restarts the interval that
 * spaces interstitials.
 */
#include "ads/AdManager.h"

#include <algorithm>
#include <array>

#include "ads/AdReports.h"
#include "ads/JynAdSdk.h"
#include "ads/units/JynAdHandler.h"
#include "core/GEvents.h"
#include "core/config/GameConfig.h"
#include "core/config/TestManager.h"
#include "core/lifecycle/MonoService.h"
#include "core/status/StatusUtil.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeTool.h"
#include "core/util/Util.h"
#include "engine/host/Bus.h"
#include "engine/host/Clock.h"
#include "engine/host/Dispatcher.h"
#include "services/analytics/AnalyticService.h"
#include "services/native/DrovManager.h"
#include "services/remote/FirebaseService.h"
#include "ui/panels/UIKit.h"
#include "ui/toasts/ToastManager.h"

namespace lantern {
namespace {

// How long Init waits for a remote config fetch to start the SDK before it starts the SDK itself.
constexpr float kStartDelaySeconds = 5;
constexpr float kCloseDelaySeconds = 0.3f;

// Also false while no TestManager exists, so code that runs after this check can use
// TestManager::Instance().
bool AdsOn() {
    const TestManager* switches = TestManager::Find();
    return switches && switches->showAd;
}

JynAdHandler& Units() {
    return JynAdHandler::Instance();
}

// The enum's value is the index, so the names must stay in the enum's order. A value past the end
// makes at() throw std::out_of_range.
std::string Placement(InterstitialType type) {
    return std::array{"None", "Normal", "OpenAd"}.at(static_cast<size_t>(type));
}

std::string Placement(RewardedVideoType type) {
    return std::array{"None", "NoMoreMove", "Shuffle", "Hint", "GiftBox"}.at(static_cast<size_t>(type));
}

/// A newcomer is left alone: on the day of the install, and through the first levels.
bool IsNewcomer() {
    if (TimeTool::IsSameDay(StatusUtil::InstallDate(), Clock::Now())) return true;
    // With a remote value of 5, a player with 4 completed levels still counts as a newcomer, and
    // one with 5 does not.
    const int firstLevel = FirebaseService::Instance().GetIntRemoteConfig(GFirebaseKey::first_interstitial);
    return StatusUtil::LevelComplete() < firstLevel;
}

bool IsBannerExceptionOpen() {
    return std::ranges::any_of(GameConfig::BannerExceptionPanelList,
                               [](std::string_view panel) { return UIKit::GetPanel(panel) != nullptr; });
}

// Takes over the remote list only if it has as many parts as the stored one; otherwise the stored
// numbers are written back as they were. A part that is no integer becomes 0, so "1,x,3" over
// three stored numbers gives 1, 0, 3.
void StoreOpenAdConfig() {
    const std::string text = FirebaseService::Instance().GetStringRemoteConfig(GFirebaseKey::openad_config);
    const auto parts = StringUtil::Split(text, ",");
    auto numbers = StatusUtil::OpenAdConfigArray();
    if (parts.size() == numbers.size()) {
        std::ranges::transform(parts, numbers.begin(),
                               [](auto part) { return StringUtil::ParseInt(part).value_or(0); });
    }
    StatusUtil::SetOpenAdConfigArray(numbers);
}

// The answer arrives as the text of a JSON array. ["show"] is only logged; [true] and [false] are
// recorded and end the wait with GEvent_IDFA_End. A refusal also withdraws the ad consent, but an
// acceptance does not grant it.
void IdfaTrackStateCallBack(const std::string& allow) {
    if (allow == R"(["show"])") AnalyticService::Instance().LogEvent(GAnalyticKey::ATT_start);
    if (allow != "[true]" && allow != "[false]") return;
    const bool accepted = allow == "[true]";
    AnalyticService::Instance().LogEvent(accepted ? GAnalyticKey::ATT_authorized : GAnalyticKey::ATT_denied);
    StatusUtil::SetATTAccept(accepted);
    if (!accepted) AdManager::SetHasUserConsent(false);
    Bus::Send<GEvent_IDFA_End>();
}

}  // namespace

void AdManager::Init() {
    if (!AdsOn()) return;
    HearAds();
    HearConsent();
    Bus::Register<GEvent_Firebase_RemoteConfig_Fetched>(
        this, [this](const GEvent_Firebase_RemoteConfig_Fetched& fetch) { OnRemoteConfigFetched(fetch.Result); });
    JynAdSdk::SetDayCountSinceInstall(StatusUtil::LaunchDay());
    JynAdSdk::EnableDebug(!TestManager::Instance().product);
    // Covers a fetch that is late or fails. The flag is read when the delay ends, so a start made
    // in the meantime is not repeated.
    Util::Delay(this, kStartDelaySeconds, [this] {
        if (!_jynInited) InitJynSdk();
    });
}

void AdManager::HearAds() {
    JynAdHandler& units = Units();
    // Sent for a failed load as well as a successful one, so a listener has to ask
    // RewardedVideoLoaded which it was.
    const auto announceVideo = [] { Bus::Send<GEvent_Ad_Rewarded_Video_Loaded>(); };
    units.OnSdkInitSuccessCallBack.Add(this, AdReports::SendUserId);
    units.BannerLoadedSuccessCallBack.Add(this, [this](const std::string& id) { ShowBanner(id); });
    units.BannerAdExpandedCallback.Add(this, AdReports::LogAdRevenueEvent);
    units.MrecAdExpandedCallback.Add(this, AdReports::LogAdRevenueEvent);
    units.InterstitialShownCallBack.Add(this, AdReports::LogAdRevenueEvent);
    units.InterstitialClosedCallBack.Add(this, [this] { InterstitialClosedCallBack(); });
    units.RewardedVideoLoadedSuccessCallBack.Add(this, announceVideo);
    units.RewardedVideoLoadedFailedCallBack.Add(this, announceVideo);
    units.RewardedVideoCloseCallBack.Add(this, [this] { RewardedVideoCloseCallBack(); });
    units.OpenAdShownCallBack.Add(this, [this] { _addShow = OpenadShowing = true; });
    units.OpenAdClosedCallBack.Add(this, [this] { OpenAdsClosedCallBack(); });
}

void AdManager::HearConsent() {
    Units().ConsentCheckResultCallback.Add(this, [this] { ShouldShowConsentDialog(false); });
    Units().ConsentDialogDismissCallback.Add(this, [this] { ConsentDialogDismissCallback(); });
    DrovManager::IdfaTrackStateCallBack().Add(this, IdfaTrackStateCallBack);
}

void AdManager::InitJynSdk() {
    if (!AdsOn()) return;
    // Says that the start was asked for, not that it succeeded: it is set without waiting for
    // OnSdkInitSuccessCallBack.
    _jynInited = true;
    Units().InitSDK();
    AdReports::AddAdjustToken();
    JynAdSdk::SetIsLogTaEvent(true);
}

void AdManager::OnRemoteConfigFetched(bool succeeded) {
    if (succeeded) {
        // Also when it is running: the format switches and the mediation may have changed.
        InitJynSdk();
        JynAdSdk::OnRemoteConfigFetchCompleted();
        StoreOpenAdConfig();
    }
    // Runs after a failed fetch too, so the consent check does not depend on remote values.
    Units().InitConsentManager(GdprTool::GoogleUmp, GameConfig::URL_Privacy());
}

// More than a query: a false answer is also reported with its reason, except when ads are switched
// off after the SDK was started. Polling it, or the two methods built on it, would add a report
// each time.
bool AdManager::IsAvailable(const AdType& format, const std::string& placement) {
    if (!_jynInited) {
        Units().ReportShowAdLimitedByClient(format, "Jynsdk Init Failed", placement);
        return false;
    }
    if (!AdsOn()) return false;
    if (Units().IsAdLoadedOrReady(format)) return true;
    Units().ReportShowAdLimitedByClient(format, "Ad not ready", placement);
    return false;
}

void AdManager::ShowBanner(const std::string& /*id*/) {
    if (!AdsOn()) return;
    // Hides a banner that may already be up, as this also runs each time a banner has loaded.
    if (OpenadShowing || IsBannerExceptionOpen()) return HideBanner();
    if (StatusUtil::IsEnterClassicLevel()) Units().ShowAd(AdType::Banner::Default);
}

void AdManager::HideBanner(const std::string& /*id*/) {
    Units().HideAd(AdType::Banner::Default);
}

void AdManager::RequestBanner() {
    if (AdsOn()) Units().TriggerAd(AdType::Banner::Default);
}

void AdManager::ShowInterstitial(InterstitialType interstitialType, bool /*openAd*/) {
    if (interstitialType == InterstitialType::None || !AdsOn()) return;
    // An open ad skips the newcomer's grace, but still has to wait for the interval below.
    if (interstitialType != InterstitialType::OpenAd && IsNewcomer()) return;
    const AdType& format = AdType::Interstitial::Default;
    const std::string placement = Placement(interstitialType);
    if (!OnAdInterval()) return Units().ReportShowAdLimitedByClient(format, "On Ad Interval", placement);
    // This chance is let go: the load serves a later call, and nothing is shown when it completes.
    if (!InterstitialLoaded(interstitialType)) return LoadInterstitial();
    _addShow = true;
    Units().ShowAd(format, placement);
}

bool AdManager::InterstitialLoaded(InterstitialType type) {
    return IsAvailable(AdType::Interstitial::Default, Placement(type));
}

void AdManager::LoadInterstitial() {
    if (AdsOn()) Units().TriggerAd(AdType::Interstitial::Default);
}

// True once the interval has passed, not while it is running. With 30 configured, a timer at 29
// blocks and one at 30 lets the ad through.
bool AdManager::OnAdInterval() const {
    const int interval = FirebaseService::Instance().GetIntRemoteConfig(GFirebaseKey::ad_interval);
    return MonoService::Instance().AdIntervalTimer >= interval;
}

void AdManager::ResetAdInterval() {
    MonoService::Instance().AdIntervalTimer = 0;
}

void AdManager::ShowRewardVideo(RewardedVideoType type, std::function<void(bool)> onReward) {
    if (SkipRV && !TestManager::Instance().product) {
        if (onReward) onReward(true);
        return;
    }
    if (type == RewardedVideoType::None || !AdsOn()) return;
    // Logged before the ad is looked for, so clicks that end in the "no ad" toast count too.
    AnalyticService::Instance().LogEvent(GAnalyticKey::Ad_rewarded_video_click, GAnalyticKey::ParamAdPlacement,
                                         Placement(type));
    if (RewardedVideoLoaded(type)) {
        _addShow = true;
        // A video that counts as loaded may turn out to have expired.
        if (Units().ShowAd(AdType::RewardedVideo::Default, Placement(type), std::move(onReward))) return;
    }
    // Reached when no video was ready or the show failed. onReward may have been moved from by now
    // and must not be used here.
    LoadRewardVideo();
    ToastManager::Instance().ShowToast(GLanguageKey::toast_no_ad);
}

bool AdManager::RewardedVideoLoaded(RewardedVideoType type) {
    return IsAvailable(AdType::RewardedVideo::Default, Placement(type));
}

void AdManager::LoadRewardVideo() {
    if (AdsOn()) Units().TriggerAd(AdType::RewardedVideo::Default);
}

void AdManager::RequestMrec(const std::string& /*id*/) {
    Units().TriggerAd(AdType::MRec::Default);
}

void AdManager::ShowMrec(const std::string& /*id*/) {
    Units().ShowAd(AdType::MRec::Default);
}

void AdManager::HideMrec(const std::string& /*id*/) {
    Units().HideAd(AdType::MRec::Default);
}

bool AdManager::MrecLoaded() {
    return Units().IsAdLoadedOrReady(AdType::MRec::Default);
}

void AdManager::InterstitialClosedCallBack() {
    Dispatcher::Instance().Post(this, [this] {
        Bus::Send<GEvent_Ad_Close_OpenAd_ImgPreload>();
        EndShowSoon();
    });
}

void AdManager::RewardedVideoCloseCallBack() {
    EndShowSoon();
    AdReports::LogAdRevenueEvent();
}

void AdManager::OpenAdsClosedCallBack() {
    // Cleared before ShowBanner, which would hide the banner while OpenadShowing is still set.
    // Unlike the other formats, an open ad does not restart the interval.
    _addShow = OpenadShowing = false;
    ShowBanner();
    AdReports::LogAdRevenueEvent();
}

// _addShow stays up for 0.3 seconds after the close, and the interval counts from the end of that
// delay.
void AdManager::EndShowSoon() {
    Util::Delay(this, kCloseDelaySeconds, [this] {
        _addShow = false;
        ResetAdInterval();
    });
}

bool AdManager::IsSubjectToGdpr() const {
    return AdsOn() && JynAdSdk::IsSubjectToGdpr();
}

void AdManager::ShouldShowConsentDialog(bool force) {
    if (!AdsOn()) return;
    Dispatcher::Instance().Post(this, [force] {
        // The dialog is recorded as shown only if the SDK reports that it showed it.
        if (JynAdSdk::ShowConsentDialog(force)) StatusUtil::SetGDPRShowed(true);
    });
}

void AdManager::SetHasUserConsent(bool isConsent) {
    JynAdSdk::SetHasUserConsent(isConsent);
}

// Logged on the first launch only. The key follows whether GDPR applies, not what the player
// chose.
void AdManager::ConsentDialogDismissCallback() const {
    if (StatusUtil::LaunchTime() != 1) return;
    AnalyticService::Instance().LogEvent(IsSubjectToGdpr() ? GAnalyticKey::consent_gdpr_yes
                                                           : GAnalyticKey::consent_gdpr_no);
}

void AdManager::ShowMediationDebugger() {
    JynAdSdk::ShowMediationDebugger();
}

}  // namespace lantern
