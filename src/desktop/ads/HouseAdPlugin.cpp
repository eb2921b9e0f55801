/*
 * Answers the ad plugin's calls by name. The constructor fills the `_methods` table, and `Call`
 * finds a handler there and passes it the arguments; `On` first brings handlers of different
 * shapes to the one the table stores. Unit calls go on to `_units`, consent calls to `_consent`
 * and `HouseConsent`, and remote values are read through `RemoteConfigClient`. Simple settings
 * rest in members that their getters and the debugger's text read back. Methods with nothing to do
 * here still have an empty handler, because `Call` throws for an unknown name.
 */
#include "desktop/ads/HouseAdPlugin.h"

#include <stdexcept>

#include "ads/bridge/Messages.h"
#include "core/util/ParseText.h"
#include "desktop/ads/AdDebugger.h"
#include "engine/host/Application.h"
#include "services/Seam.h"
#include "services/remote/RemoteClients.h"

namespace lantern {
namespace {

using Arguments = const PluginArguments&;

// The caller must pass what the method expects: a missing argument throws `std::out_of_range`, and
// one of another type throws `std::bad_variant_access`.
template <class T>
const T& At(Arguments arguments, size_t index) {
    return std::get<T>(arguments.at(index));
}

const std::string& First(Arguments arguments) {
    return At<std::string>(arguments, 0);
}

/// The game's remote value for the key in the first argument, as `parse` reads it; else the second argument.
template <class Parse>
PluginValue RemoteValue(Arguments arguments, Parse parse) {
    const RemoteConfigClient* remote = Seam<RemoteConfigClient>::Get();
    // A missing client, a missing value and a text that `parse` refuses all end at the default.
    // With a default of 5, `getRcInt` gives 5 for the text "abc".
    if (const auto text = remote ? remote->GetValue(First(arguments)) : std::nullopt) {
        if (const auto value = parse(*text)) return *value;
    }
    return arguments.at(1);
}

/// Servers write a switch as a word or as a number.
std::optional<bool> ParseSwitch(std::string_view text) {
    // The number is tried first: "0" is false and "2" is true, while a word such as "true" goes on
    // to `ParseBool`.
    if (const auto number = ParseText<int>(text)) return *number != 0;
    return StringUtil::ParseBool(text);
}

}  // namespace

HouseAdPlugin::HouseAdPlugin() {
    using enum AdFormat;
    for (const AdFormat format : {Banner, MRec, Interstitial, OpenAd, RewardedVideo}) AddFormatMethods(format);
    AddSdkMethods();
    AddConsentMethods();
    AddReportMethods();
    AddRemoteConfigMethods();
}

HouseAdPlugin* HouseAdPlugin::Find() {
    // Null when no plugin is set, or when the one in use is of another class.
    return dynamic_cast<HouseAdPlugin*>(Seam<AdPlugin>::Get());
}

PluginValue HouseAdPlugin::Call(std::string_view method, Arguments arguments) {
    const auto found = _methods.find(method);
    if (found == _methods.end()) throw std::invalid_argument(fmt::format("the ad plugin has no method \"{}\"", method));
    return found->second(arguments);
}

// Wraps a handler until it takes the arguments and returns a `PluginValue`, one step per call. An
// empty `[] {}` passes through all three branches: it first gains the parameter, then an empty
// result, and is then stored. A second handler under the same name replaces the first.
template <class Handler>
void HouseAdPlugin::On(std::string method, Handler handler) {
    if constexpr (std::is_invocable_v<Handler>) {
        On(std::move(method), [handler](Arguments) { return handler(); });
    } else if constexpr (std::is_void_v<std::invoke_result_t<Handler, Arguments>>) {
        On(std::move(method), [handler](Arguments arguments) {
            handler(arguments);
            return PluginValue();
        });
    } else {
        _methods[std::move(method)] = handler;
    }
}

void HouseAdPlugin::AddSdkMethods() {
    const auto setMediation = [this](Arguments arguments) { _mediation = At<int>(arguments, 0); };
    On("initializeSdk", [this] { Initialize(); });
    On("initializeSdkWithMediation", [this, setMediation](Arguments arguments) {
        // Stores the platform first, then initialises as `initializeSdk` does.
        setMediation(arguments);
        Initialize();
    });
    On("setDefaultMediationPlatform", setMediation);
    On("switchMediationPlatform", setMediation);
    On("getPlatform", [this] { return _mediation; });
    On("isSdkInitialized", [this] { return _initialized; });
    On("getSdkVersion", [] { return std::string(Application::kVersion); });
    On("showMediationDebugger", [this] { ShowDebugger(); });
    // The cards are silent, and the wrapper's own log has every message.
    for (const char* method : {"setMute", "enableDebug"}) On(method, [] {});
}

// Builds the method names from the format's wire word, so `Banner` gives "loadBanner",
// "isBannerReady" and "showBanner". Rewarded video has three spellings: "loadRv",
// "setRewardedExtraParametersForMax" and "setRVReloadAfterFailed". The names must match exactly,
// as the table is searched by the full text.
void HouseAdPlugin::AddFormatMethods(AdFormat format) {
    const std::string name(WireName(format));
    const bool isRewarded = format == AdFormat::RewardedVideo;
    On("load" + name, [this, format](Arguments arguments) { _units.Load(format, First(arguments)); });
    // Readiness, destroying and hiding go by the unit's id alone; loading and showing also pass
    // the format.
    On("is" + name + "Ready", [this](Arguments arguments) { return _units.IsReady(First(arguments)); });
    On("show" + name, [this, format](Arguments arguments) { _units.Show(format, First(arguments)); });
    On("destroy" + name, [this](Arguments arguments) { _units.Destroy(First(arguments)); });
    On("set" + (isRewarded ? "Rewarded" : name) + "ExtraParametersForMax", [] {});
    // Only the two strip formats can be hidden; the other three get a switch for reloading after a
    // failure instead.
    if (format == AdFormat::Banner || format == AdFormat::MRec) {
        On("hide" + name, [this](Arguments arguments) { _units.Hide(First(arguments)); });
        // A strip that never changes draws no eye from the board.
        On("enable" + name + "AutoRefresh", [] {});
    } else {
        On("set" + (isRewarded ? "RV" : name) + "ReloadAfterFailed", [this, format](Arguments arguments) {
            _units.SetReloadAfterFailed(format, First(arguments), At<bool>(arguments, 1));
        });
    }
}

void HouseAdPlugin::AddConsentMethods() {
    // Reads the second argument; the first is not used.
    On("initConsentManager", [this](Arguments arguments) { _consent.Init(At<std::string>(arguments, 1)); });
    On("isSubjectToGDPR", [] { return HouseConsent::Applies(); });
    On("showConsentDialog", [this](Arguments arguments) { return _consent.ShowDialog(At<bool>(arguments, 0)); });
    On("setHasUserConsent", [](Arguments arguments) { HouseConsent::SetAnswer(At<bool>(arguments, 0)); });
}

void HouseAdPlugin::AddReportMethods() {
    On("setIsLogTaEvent", [this](Arguments arguments) { _logsEvents = At<bool>(arguments, 0); });
    On("isLogTaEvent", [this] { return _logsEvents; });
    On("setIsLogFirebaseAdImpressionEvent", [this](Arguments arguments) { _logsImpressions = At<bool>(arguments, 0); });
    On("isLogFirebaseAdImpressionEvent", [this] { return _logsImpressions; });
    // Keeps only the third argument, and only the latest call's, for the debugger's text.
    On("reportShowAdLimitedByClient", [this](Arguments arguments) { _lastLimitation = At<std::string>(arguments, 2); });
    // House cards earn nothing and target nobody: there is no revenue to count, and nothing on the player is kept.
    On("getLtAdValue", [] { return 0.0; });
    // A negative first argument gives -1 and any other gives 0: -3 gives -1, 7 gives 0.
    On("getFrequencyOfEvent", [](Arguments arguments) { return At<int>(arguments, 0) < 0 ? -1 : 0; });
    for (const char* method : {"setAdjustTokens", "setGameLevel", "setUserId", "setExtraParameter",
                               "setDayCountSinceInstall", "trackEvent"}) {
        On(method, [] {});
    }
}

void HouseAdPlugin::AddRemoteConfigMethods() {
    On("getRcBool", [](Arguments arguments) { return RemoteValue(arguments, ParseSwitch); });
    On("getRcInt", [](Arguments arguments) { return RemoteValue(arguments, ParseText<int>); });
    On("getRcDouble", [](Arguments arguments) { return RemoteValue(arguments, ParseText<double>); });
    On("getRcString", [](Arguments arguments) {
        // Any text counts as a value, an empty one too, so the default serves only when there is
        // no value at all.
        return RemoteValue(arguments, [](const std::string& text) { return std::optional(text); });
    });
    // Every read goes to the game's values, so there is nothing to refresh.
    On("onRemoteConfigFetchCompleted", [] {});
}

void HouseAdPlugin::Initialize() {
    // Set before the message is posted, so `isSdkInitialized` is already true when the receiver
    // hears of it. A repeated call posts the message again.
    _initialized = true;
    _mailbox.Post(Messages::CallbackTypeSdkInitialized);
}

void HouseAdPlugin::ShowDebugger() {
    // `Open` gives null when the layout is missing, and then nothing is shown. The plugin is the
    // report's owner because the report reads its members.
    if (auto* debugger = AdOverlay::Open<AdDebugger>("addebugger"))
        debugger->Follow(this, [this] { return Describe(); });
}

std::string HouseAdPlugin::Describe() const {
    // The stored answer counts only where consent applies. That leaves four texts: "does not
    // apply", "not answered", "given" and "declined", the last two replacing "not answered" once
    // there is an answer.
    const auto answer = HouseConsent::Applies() ? HouseConsent::Answer() : std::nullopt;
    const char* consent = HouseConsent::Applies() ? "not answered" : "does not apply";
    if (answer) consent = *answer ? "given" : "declined";
    return fmt::format("Plugin: {}, mediation {}\nConsent: {}\nLast limitation: {}\n\n{}",
                       _initialized ? "initialised" : "not initialised", _mediation, consent, _lastLimitation,
                       _units.Describe());
}

}  // namespace lantern
