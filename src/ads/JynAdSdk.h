#pragma once

#include "ads/bridge/JynSdkAndroid.h"

namespace lantern {

/// The ad wrapper's face for everything but loading and showing, which `JynAdHandler` does.
class JynAdSdk : JynSdkBridge {
public:
    /// The mediation that the ad-unit manager chose, `Max` before that. The plugin is not asked.
    static Mediation GetMediation();
    /// Switches the wrapper's debug log and the plugin's.
    static void EnableDebug(bool enable);
    /// The plugin has no such switch.
    static void enableFBEvents(bool /*enable*/) {}

    using JynSdkBridge::GetSdkVersion;
    using JynSdkBridge::IsSdkInitialized;
    using JynSdkBridge::OnRemoteConfigFetchCompleted;
    using JynSdkBridge::SetDefaultMediation;
    using JynSdkBridge::SetMute;
    using JynSdkBridge::ShowMediationDebugger;
    using JynSdkBridge::SwitchMediation;

    using JynSdkBridge::IsSubjectToGdpr;
    using JynSdkBridge::SetHasUserConsent;
    using JynSdkBridge::ShowConsentDialog;

    using JynSdkBridge::SetDayCountSinceInstall;
    using JynSdkBridge::SetExtraParameter;
    using JynSdkBridge::SetGameLevel;
    using JynSdkBridge::SetUserId;

    using JynSdkBridge::GetFrequencyOfEvent;
    using JynSdkBridge::GetLtAdValue;
    using JynSdkBridge::IsLogFirebaseAdImpressionEvent;
    using JynSdkBridge::IsLogTaEvent;
    using JynSdkBridge::SetAdjustTokens;
    using JynSdkBridge::SetIsLogFirebaseAdImpressionEvent;
    using JynSdkBridge::SetIsLogTaEvent;
    using JynSdkBridge::TrackEvent;
};

}  // namespace lantern
