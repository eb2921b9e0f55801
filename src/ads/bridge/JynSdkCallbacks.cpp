/*
 * Turns the plugin's messages into signals. A message enters through `OnMessage`, is parsed in
 * `OnJynCallback`, and goes to `Raise`, which handles the messages about the SDK and consent
 * itself and passes those about an ad unit to `RaiseForUnit`. There the type text is looked up in
 * tables that point into the run's shared `AllEvents`. Whatever fails a step on this path is
 * dropped without an error.
 */
#include "ads/bridge/JynSdkCallbacks.h"

#include <initializer_list>

#include "ads/bridge/JynLogger.h"
#include "ads/bridge/Messages.h"
#include "core/util/Json.h"

namespace lantern {
namespace {

using AllEvents = JynSdkCallbacks::AllEvents;

// Pairs a message type with a pointer to its signal. The list lives only as long as the table in
// the calling function, but the signals belong to `AllEvents`, so a pointer found in it stays good
// after the return.
template <class Event>
using Bindings = std::initializer_list<std::pair<std::string_view, const Event*>>;

template <class Event>
const Event* Lookup(Bindings<Event> bindings, std::string_view type) {
    // Compares the whole name, case included; the first match wins.
    for (const auto& [name, event] : bindings) {
        if (name == type) return event;
    }
    return nullptr;
}

// Finds the signal for a type that needs nothing but the unit's id, or null. The texts are the
// plugin's names and differ from the fields': "OnRvClosedCallback" leads to
// `OnRvAdClosedCallback`. A new plain event needs its line here, or its messages are dropped.
const AdSignal* PlainEvent(const AllEvents& events, std::string_view type) {
    const Bindings<AdSignal> bindings{
        {"OnInterstitialLoadedCallback", &events.Interstitial.OnInterstitialAdLoadedCallback},
        {"OnInterstitialDisplayedCallback", &events.Interstitial.OnInterstitialAdDisplayedCallback},
        {"OnInterstitialClickedCallback", &events.Interstitial.OnInterstitialAdClickedCallback},
        {"OnInterstitialOpenedCallback", &events.Interstitial.OnInterstitialAdOpenedCallback},
        {"OnInterstitialClosedCallback", &events.Interstitial.OnInterstitialAdClosedCallback},
        {"OnOpenAdLoadedCallback", &events.OpenAd.OnOpenAdLoadedCallback},
        {"OnOpenAdDisplayedCallback", &events.OpenAd.OnOpenAdDisplayedCallback},
        {"OnOpenAdClickedCallback", &events.OpenAd.OnOpenAdClickedCallback},
        {"OnOpenAdOpenedCallback", &events.OpenAd.OnOpenAdOpenedCallback},
        {"OnOpenAdClosedCallback", &events.OpenAd.OnOpenAdClosedCallback},
        {"OnRvLoadedCallback", &events.Rv.OnRvAdLoadedCallback},
        {"OnRvDisplayedCallback", &events.Rv.OnRvAdDisplayedCallback},
        {"OnRvClickedCallback", &events.Rv.OnRvAdClickedCallback},
        {"OnRvOpenedCallback", &events.Rv.OnRvAdOpenedCallback},
        {"OnRvClosedCallback", &events.Rv.OnRvAdClosedCallback},
        {"OnBannerLoadedCallback", &events.Banner.OnBannerLoadedCallback},
        {"OnBannerClickedCallback", &events.Banner.OnBannerClickedCallback},
        {"OnBannerOpenedCallback", &events.Banner.OnBannerOpenedCallback},
        {"OnBannerClosedCallback", &events.Banner.OnBannerClosedCallback},
        {"OnBannerExpandedCallback", &events.Banner.OnBannerExpandedCallback},
        {"OnBannerCollapsedCallback", &events.Banner.OnBannerCollapsedCallback},
        {"OnMRecLoadedCallback", &events.MRec.OnMRecLoadedCallback},
        {"OnMRecClickedCallback", &events.MRec.OnMRecClickedCallback},
        {"OnMRecOpenedCallback", &events.MRec.OnMRecOpenedCallback},
        {"OnMRecClosedCallback", &events.MRec.OnMRecClosedCallback},
        {"OnMRecExpandedCallback", &events.MRec.OnMRecExpandedCallback},
        {"OnMRecCollapsedCallback", &events.MRec.OnMRecCollapsedCallback},
    };
    return Lookup(bindings, type);
}

// The same for failures, kept in a table of their own because their signals also carry an error
// text.
const AdErrorSignal* FailureEvent(const AllEvents& events, std::string_view type) {
    const Bindings<AdErrorSignal> bindings{
        {"OnInterstitialLoadFailedCallback", &events.Interstitial.OnInterstitialAdLoadFailedCallback},
        {"OnInterstitialDisplayFailedCallback", &events.Interstitial.OnInterstitialAdFailedToDisplayCallback},
        {"OnOpenAdLoadFailedCallback", &events.OpenAd.OnOpenAdLoadFailedCallback},
        {"OnOpenAdDisplayFailedCallback", &events.OpenAd.OnOpenAdFailedToDisplayCallback},
        {"OnRvLoadFailedCallback", &events.Rv.OnRvAdLoadFailedCallback},
        {"OnRvDisplayFailedCallback", &events.Rv.OnRvAdFailedToDisplayCallback},
        {"OnBannerLoadFailedCallback", &events.Banner.OnBannerLoadFailedCallback},
        {"OnMRecLoadFailedCallback", &events.MRec.OnMRecLoadFailedCallback},
    };
    return Lookup(bindings, type);
}

// A type is tried as a plain event, then as a failure, then as the reward.
// "OnRvLoadFailedCallback" misses the first table, is found in the second, and is raised with the
// id and the error.
void RaiseForUnit(const AllEvents& events, std::string_view type, const std::string& id, const AdMessage& message) {
    if (const AdSignal* plain = PlainEvent(events, type)) {
        plain->Emit(id);
    } else if (const AdErrorSignal* failure = FailureEvent(events, type)) {
        // The error member has to be present, or the failure is not raised; listeners take its
        // text as optional.
        if (message.contains(Messages::CallbackPropsError)) failure->Emit(id, AdError(message));
    } else if (type == Messages::CallbackTypeRvRewarded) {
        // A reward without a label is dropped, so nobody hears of it. The amount is read only once
        // there is a label.
        const auto label = RewardLabel(message);
        if (label) events.Rv.OnRvAdRewardedCallback.Emit(id, *label, RewardAmount(message));
    }
}

// The types that concern no single ad unit come first, because they are raised without asking for
// an id. Any other message needs one, and without it ends here.
void Raise(const AllEvents& events, std::string_view type, const AdMessage& message) {
    if (type == Messages::CallbackTypeSdkInitialized) {
        events.OnSdkInitializedCallback.Emit();
    } else if (type == Messages::CallbackTypeConsentCheckResult) {
        events.OnConsentCheckResultCallback.Emit(ShouldShow(message));
    } else if (type == Messages::CallbackTypeConsentDialogDismiss) {
        events.OnConsentDialogDismissCallback.Emit();
    } else if (const auto id = AdID(message)) {
        RaiseForUnit(events, type, *id, message);
    }
}

}  // namespace

LANTERN_COMPONENT(JynSdkCallbacks);

// Made on first use and shared, so listeners can connect before a receiver exists.
AllEvents& JynSdkCallbacks::Events() {
    return RunInstance<AllEvents>();
}

JynSdkCallbacks* JynSdkCallbacks::Instance() {
    return RunInstance<Ref<JynSdkCallbacks>>();
}

void JynSdkCallbacks::OnJynCallback(std::optional<std::string_view> properties) {
    // Logged before parsing, so that with debugging on even an unreadable message shows up in the
    // log.
    JynLogger::D(fmt::format("OnJynCallback:{}", properties.value_or("")));
    const auto message = JynSdkUtils::Json2Dict(properties);
    if (!message) return;
    // A message without a type goes no further.
    if (const auto type = CallbackType(*message)) Raise(Events(), *type, *message);
}

// The result says whether the name was this receiver's, not whether an event was raised: a message
// dropped in parsing still returns true.
bool JynSdkCallbacks::OnMessage(std::string_view name, std::string_view argument) {
    if (name != kMessageName) return false;
    OnJynCallback(argument);
    return true;
}

void JynSdkCallbacks::Awake() {
    // A later receiver does not displace the first; `InitCallbacks` compares against this to
    // notice that it came second.
    if (!Instance()) RunInstance<Ref<JynSdkCallbacks>>() = this;
}

}  // namespace lantern
