/*
 * Decides when ad units load, show, hide and are destroyed, and sends the matching requests
 * through `JynSdkAndroid`. `InitSDK` subscribes to the callbacks and starts the SDK;
 * `OnSdkInitialized` then resets the units and starts the first loads. Until that callback
 * arrives, `UsableUnit` gives null, so most requests by format do nothing. Loads pass through
 * `BeginLoad`, which guards the status of each unit, while `_bannerShow` separately records which
 * inline ads are on screen.
 */
#include "ads/units/JynAdHandler.h"

#include <algorithm>
#include <array>

#include "ads/bridge/JynLogger.h"
#include "ads/bridge/JynSdkAndroid.h"
#include "ads/units/AdConfig.h"
#include "engine/host/Device.h"

namespace lantern {
namespace {

using Sdk = JynSdkAndroid;
using Id = AdUnitStates::Id;

/// The bridge's operations that every format has.
struct FormatOperations {
    bool (*isReady)(Id);
    void (*show)(Id, const AdPlacement&);
    void (*destroy)(Id);
    void (*setExtraParameter)(Id, const std::string&, const std::string&);
};

/// In the order of `AdFormat`.
constexpr std::array<FormatOperations, 5> kOperations{{
    {Sdk::IsBannerReady, Sdk::ShowBanner, Sdk::DestroyBanner, Sdk::SetBannerExtraParametersForMax},
    {Sdk::IsMRecReady, Sdk::ShowMRec, Sdk::DestroyMRec, Sdk::SetMRecExtraParametersForMax},
    {Sdk::IsInterstitialReady, Sdk::ShowInterstitial, Sdk::DestroyInterstitial,
     Sdk::SetInterstitialExtraParametersForMax},
    {Sdk::IsOpenAdReady, Sdk::ShowOpenAd, Sdk::DestroyOpenAd, Sdk::SetOpenAdExtraParametersForMax},
    {Sdk::IsRvReady, Sdk::ShowRv, Sdk::DestroyRv, Sdk::SetRewardedExtraParametersForMax},
}};

// The row is picked by the enum's number: RewardedVideo is 4 and takes the last of the five rows.
// A new format needs a row in the same place, or `at` throws.
const FormatOperations& OperationsOf(const AdData& unit) {
    return kOperations.at(static_cast<size_t>(unit.Format()));
}

// Accepts null, so the result of a lookup can be passed in unchecked.
bool IsOf(const AdData* unit, AdFormat format) {
    return unit && unit->Format() == format;
}

JynEnabledAdFormats ReadFormatSwitches() {
    return JynEnabledAdFormats::Builder()
        .BannerEnabled(Sdk::GetRcBool(JynRemoteConfigKeys::EnableBanner, true))
        .MRecEnabled(Sdk::GetRcBool(JynRemoteConfigKeys::EnableMRec, true))
        .InterEnabled(Sdk::GetRcBool(JynRemoteConfigKeys::EnableInterstitial, true))
        .RewardedEnabled(Sdk::GetRcBool(JynRemoteConfigKeys::EnableRewarded, true))
        .OpenEnabled(Sdk::GetRcBool(JynRemoteConfigKeys::EnableOpenAds, true))
        .Build();
}

}  // namespace

void JynAdHandler::InitSDK() {
    _enabledAdFormats = ReadFormatSwitches();
    // `std::exchange` returns the old flag and sets it, so a second `InitSDK` does not attach the
    // handlers twice. They are attached even when every format is switched off, as this comes
    // before the early return.
    if (!std::exchange(_hearsAds, true)) {
        AttachBannerHandlers();
        AttachMRecHandlers();
        AttachInterstitialHandlers();
        AttachOpenAdHandlers();
        AttachRewardedHandlers();
    }
    if (!_enabledAdFormats.IsAnyEnabled()) return;
    // Cleared before the SDK is started, so that a callback arriving during `InitializeSdk` is not
    // overwritten. Until it arrives, the units count as unusable, on a repeated start too.
    _isInitSuccess = false;
    if (!std::exchange(_hearsInitialization, true)) {
        JynSdkCallbacks::Events().OnSdkInitializedCallback.Add(this, [this] { OnSdkInitialized(); });
    }
    _currentmeidation = Rc2Mediation(Sdk::GetRcInt(JynRemoteConfigKeys::MediationStyle, 0));
    Sdk::InitializeSdk(_currentmeidation);
}

void JynAdHandler::InitConsentManager(GdprTool defaultGdprTool, const std::string& privacyPolicyLink) {
    // Has its own flag, so consent can be set up before or after `InitSDK`. The handlers are added
    // before the request goes out, so an answer that comes during the call still reaches the game.
    if (!std::exchange(_hearsConsent, true)) {
        auto& events = JynSdkCallbacks::Events();
        events.OnConsentCheckResultCallback.Add(this,
                                                [this](bool applies) { ConsentCheckResultCallback.Emit(applies); });
        events.OnConsentDialogDismissCallback.Add(this, [this] { ConsentDialogDismissCallback.Emit(); });
    }
    Sdk::InitConsentManager(defaultGdprTool, privacyPolicyLink);
}

void JynAdHandler::OnSdkInitialized() {
    _isInitSuccess = true;
    _shouldLoadOtherAdsAfterBannerResult = true;
    // A unit left as loading, loaded or showing by an earlier start would be refused by
    // `BeginLoad`; idle lets it load again.
    for (const AdData* unit : AdConfig::CurrMediationAdUnitConfigArray()) SetIdleStatus(unit->Id);
    for (const AdData* unit : AdConfig::OppMediationAdUnitConfigArray()) {
        // A unit of the other mediation without a status was never requested here, so there is
        // nothing to destroy.
        if (HasStatus(unit->Id)) OperationsOf(*unit).destroy(unit->Id);
    }
    // When banners are off, no banner result can be waited for, so the other formats are started
    // at once.
    if (_enabledAdFormats.IsBannerEnabled() && !isDisableBanner()) {
        LoadAll(AdFormat::Banner);
    } else {
        TryToLoadOtherAdsAfterBannerResult();
    }
    // Raised last, so that a listener finds the SDK marked as initialized and the first loads
    // already requested.
    OnSdkInitSuccessCallBack.Emit();
}

void JynAdHandler::TryToLoadOtherAdsAfterBannerResult() {
    // Works once per initialization: the first call clears the flag and later calls return here
    // until `OnSdkInitialized` sets it again.
    if (!std::exchange(_shouldLoadOtherAdsAfterBannerResult, false)) return;
    for (const AdData* unit : AdConfig::CurrMediationAdUnitConfigArray()) {
        // Open ads are left out as well as banners; they load on request, for instance through
        // `TriggerAd`.
        if (!IsOf(unit, AdFormat::Banner) && !IsOf(unit, AdFormat::OpenAd)) LoadAdByData(*unit);
    }
}

const AdData* JynAdHandler::UsableUnit(const AdType& format) const {
    return _isInitSuccess ? AdConfig::GetAdData(format) : nullptr;
}

// The variant that logs an error when the SDK is not ready. Hiding, destroying and the status
// queries use `UsableUnit`, which stays silent.
const AdData* JynAdHandler::RequestedUnit(const AdType& format) const {
    if (!_isInitSuccess) JynLogger::E("NimbraSDK not initialize,please call InitSDK first.");
    return UsableUnit(format);
}

void JynAdHandler::TriggerAd(const AdType& format, const AdPlacement& placement) {
    const AdData* unit = RequestedUnit(format);
    if (unit && !IsAdReady(*unit) && !IsOf(unit, AdFormat::Banner)) LoadAdByData(*unit, placement);
}

void JynAdHandler::LoadAdByData(const AdData& unit, const AdPlacement& placement) {
    switch (unit.Format()) {
        case AdFormat::Banner:
            // The downcasts here rely on a unit's format matching its record type: a Banner unit
            // is a `BannerData` and an MRec unit an `MRecData`. Only these two carry a position.
            return RequestBanner(unit.Id, static_cast<const BannerData&>(unit).BannerPosition, placement);
        case AdFormat::MRec: return RequestMrec(unit.Id, static_cast<const MRecData&>(unit).MrecPosition, placement);
        case AdFormat::Interstitial: return LoadInterstitial(unit.Id, placement);
        case AdFormat::OpenAd: return LoadOpenAd(unit.Id, placement);
        case AdFormat::RewardedVideo: return LoadRewardedVideo(unit.Id, placement);
    }
}

void JynAdHandler::LoadAll(AdFormat format) {
    for (const AdData* unit : AdConfig::CurrMediationAdUnitConfigArray()) {
        if (IsOf(unit, format)) LoadAdByData(*unit);
    }
}

// Gate for every load. It changes the status only when all conditions hold, and a caller that gets
// true must send the load, since nothing else here would move the unit on from Loading. Of two
// requests in a row for an idle unit, the first returns true and the second finds Loading and
// returns false.
bool JynAdHandler::BeginLoad(Id id, bool formatEnabled) {
    if (getPlacementDisableStatue(id) || !formatEnabled || !IsNeedToLoadAd(id)) return false;
    SetLoadingStatus(id);
    return true;
}

void JynAdHandler::RequestBanner(Id id, AdPosition position, const AdPlacement& placement) {
    if (BeginLoad(id, _enabledAdFormats.IsBannerEnabled())) Sdk::LoadBanner(id, position, placement);
}

void JynAdHandler::RequestMrec(Id id, AdPosition position, const AdPlacement& placement) {
    if (BeginLoad(id, _enabledAdFormats.IsMRecEnabled())) Sdk::LoadMRec(id, position, placement);
}

void JynAdHandler::LoadInterstitial(Id id, const AdPlacement& placement) {
    if (BeginLoad(id, _enabledAdFormats.IsInterEnabled())) Sdk::LoadInterstitial(id, placement);
}

void JynAdHandler::LoadOpenAd(Id id, const AdPlacement& placement) {
    Logger::Info("JynAdSdk --- IsOpenEnabled:  {}", _enabledAdFormats.IsOpenEnabled() ? "True" : "False");
    if (BeginLoad(id, _enabledAdFormats.IsOpenEnabled())) Sdk::LoadOpenAd(id, placement);
}

void JynAdHandler::LoadRewardedVideo(Id id, const AdPlacement& placement) {
    // Must be read before `BeginLoad`, which replaces Failed with Loading.
    const bool isRetry = IsFailedStatus(id);
    if (BeginLoad(id, _enabledAdFormats.IsRewardedEnabled())) Sdk::LoadRv(id, placement, isRetry);
}

bool JynAdHandler::ShowAd(const AdType& format, const AdPlacement& placement, RewardCallback rvRewardedCallBack) {
    const AdData* unit = RequestedUnit(format);
    if (!unit) return false;
    // Inline formats give no reward, so the callback is dropped for them.
    if (IsOf(unit, AdFormat::Banner) || IsOf(unit, AdFormat::MRec)) return ShowInline(*unit, placement);
    return ShowFullScreen(*unit, placement, std::move(rvRewardedCallBack));
}

bool JynAdHandler::ShowInline(const AdData& unit, const AdPlacement& placement) {
    // An ad already on screen counts as a success without another request. The `contains` test
    // keeps `[]` from adding a false entry, which `MarkHidden` would take as already hidden.
    if (_bannerShow.contains(unit.Id) && _bannerShow[unit.Id]) return true;
    // Only an unready ad with a reachable network is reloaded. Without a network the show request
    // is sent even if the ad is not ready, and the call returns true.
    if (!IsAdReady(unit) && Device::Current().networkReachable) {
        // Has to come before `LoadAll`, because a unit still marked Success would be refused by
        // `BeginLoad`.
        ForgetExpired(unit.Id);
        LoadAll(unit.Format());
        return false;
    }
    _bannerShow[unit.Id] = true;
    OperationsOf(unit).show(unit.Id, placement);
    return true;
}

bool JynAdHandler::ShowFullScreen(const AdData& unit, const AdPlacement& placement, RewardCallback rvRewardedCallBack) {
    if (!IsAdReady(unit)) {
        // Reloads only a unit that was marked loaded and is no longer ready. One that is Loading
        // or Failed is left as it is, and the call just returns false.
        if (ForgetExpired(unit.Id)) LoadAdByData(unit);
        return false;
    }
    if (IsOf(&unit, AdFormat::RewardedVideo)) {
        // Stored before the show request, so a reward message finds the callback of this show. It
        // replaces the previous one, and the flag starts again from false.
        _rvRewardedCallBack = std::move(rvRewardedCallBack);
        _tempRvRewardedGotten = false;
    }
    // Set before the request, so that a status written by a callback during `show` is not
    // overwritten by Showing.
    SetShowingStatus(unit.Id);
    OperationsOf(unit).show(unit.Id, placement);
    return true;
}

// No message tells of an expiry, and the gate lets no unit load that counts as loaded.
bool JynAdHandler::ForgetExpired(Id id) {
    if (!IsSuccessStatus(id)) return false;
    SetIdleStatus(id);
    return true;
}

void JynAdHandler::HideAd(const AdType& format) {
    const AdData* unit = UsableUnit(format);
    if (IsOf(unit, AdFormat::Banner)) HideBanner(unit->Id);
    if (IsOf(unit, AdFormat::MRec)) HideMrec(unit->Id);
}

void JynAdHandler::HideBanner(Id id) {
    if (Instance().MarkHidden(id)) Sdk::HideBanner(id);
}

void JynAdHandler::HideMrec(Id id) {
    if (Instance().MarkHidden(id)) Sdk::HideMRec(id);
}

bool JynAdHandler::MarkHidden(Id id) {
    // Returns whether a hide request should be sent. An unknown id is first entered as shown, so
    // its first hide returns true and leaves false; a second hide returns false and sends nothing.
    return std::exchange(_bannerShow.try_emplace(id, true).first->second, false);
}

void JynAdHandler::DestroyAd(const AdType& format) {
    const AdData* unit = UsableUnit(format);
    // A medium rectangle is left alone while it loads, whereas a banner is destroyed in any
    // status. Full-screen formats are ignored. The idle status afterwards allows a new load.
    if (IsOf(unit, AdFormat::Banner) || (IsOf(unit, AdFormat::MRec) && !IsLoadingStatus(unit->Id))) {
        OperationsOf(*unit).destroy(unit->Id);
        SetIdleStatus(unit->Id);
    }
}

void JynAdHandler::EnableAdAutoRefresh(const AdType& format, bool enable) {
    const AdData* unit = UsableUnit(format);
    if (IsOf(unit, AdFormat::Banner)) EnableBannerAutoRefresh(unit->Id, enable);
    if (IsOf(unit, AdFormat::MRec)) EnableMRecAutoRefresh(unit->Id, enable);
}

void JynAdHandler::EnableBannerAutoRefresh(Id id, bool enable) {
    Sdk::EnableBannerAutoRefresh(id, enable);
}

void JynAdHandler::EnableMRecAutoRefresh(Id id, bool enable) {
    Sdk::EnableMRecAutoRefresh(id, enable);
}

bool JynAdHandler::IsAdLoaded(const AdType& format) const {
    const AdData* unit = UsableUnit(format);
    // Reads the status kept here, while `IsAdReady` asks the plugin. The two can differ, for
    // example once a loaded ad has expired.
    return unit && IsSuccessStatus(unit->Id);
}

bool JynAdHandler::IsAdReady(const AdData& unit) const {
    return _isInitSuccess && OperationsOf(unit).isReady(unit.Id);
}

bool JynAdHandler::IsAdLoadedOrReady(const AdType& format) const {
    const AdData* unit = UsableUnit(format);
    return unit && (IsSuccessStatus(unit->Id) || IsAdReady(*unit));
}

// One switched-off banner of the current mediation is enough to make this true for all of them.
bool JynAdHandler::isDisableBanner() const {
    return std::ranges::any_of(AdConfig::CurrMediationAdUnitConfigArray(), [this](const AdData* unit) {
        return IsOf(unit, AdFormat::Banner) && getPlacementDisableStatue(unit->Id);
    });
}

void JynAdHandler::ReportShowAdLimitedByClient(const AdType& format, const std::string& limitation,
                                               const AdPlacement& placement) {
    // Looks the unit up directly in `AdConfig`, so unlike `ShowAd` it also works before
    // initialization. The three reload setters below do the same.
    if (const AdData* unit = AdConfig::GetAdData(format))
        Sdk::ReportShowAdLimitedByClient(unit->Id, limitation, placement);
}

void JynAdHandler::SetExtraParameterForMaxAd(const AdType& format, const std::string& key, const std::string& value) {
    if (const AdData* unit = RequestedUnit(format)) OperationsOf(*unit).setExtraParameter(unit->Id, key, value);
}

void JynAdHandler::SetInterstitialReloadAfterFailed(const AdType& format, bool reload) {
    // The unit's id is sent without checking its format, so the caller must pass the interstitial
    // type. The same holds for the two setters below and their formats.
    if (const AdData* unit = AdConfig::GetAdData(format)) Sdk::SetInterstitialReloadAfterFailed(unit->Id, reload);
}

void JynAdHandler::SetOpenAdReloadAfterFailed(const AdType& format, bool reload) {
    if (const AdData* unit = AdConfig::GetAdData(format)) Sdk::SetOpenAdReloadAfterFailed(unit->Id, reload);
}

void JynAdHandler::SetRvReloadAfterFailed(const AdType& format, bool reload) {
    if (const AdData* unit = AdConfig::GetAdData(format)) Sdk::SetRVReloadAfterFailed(unit->Id, reload);
}

}  // namespace lantern
