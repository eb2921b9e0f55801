#pragma once

#include <string>
#include <string_view>

#include "core/DrovSingleton.h"
#include "services/analytics/AnalyticClients.h"

namespace lantern {

/// Makes the calls on the attribution, social, event-analytics and engine-analytics clients, and drops those that come
/// before their service is ready. The game goes through `AnalyticService`.
class AnalyticUtil : public DrovSingleton<AnalyticUtil> {
public:
    static constexpr const char* ATTRIBUTION_KEY_TRACKER_NAME = "trackerName";
    static constexpr const char* ATTRIBUTION_KEY_TRACKER_TOKEN = "trackerToken";
    static constexpr const char* ATTRIBUTION_KEY_NETWORK = "network";
    static constexpr const char* ATTRIBUTION_KEY_CAMPAIGN = "campaign";
    static constexpr const char* ATTRIBUTION_KEY_ADGROUP = "adgroup";
    static constexpr const char* ATTRIBUTION_KEY_CREATIVE = "creative";
    static constexpr const char* ATTRIBUTION_KEY_CLICK_LABEL = "clickLabel";
    static constexpr const char* ATTRIBUTION_KEY_ADID = "adid";

    Signal<const std::string&> AdjustGetGoogleAdIdCallback;
    Signal<const EventDic&> AdjustAttributionChangedCallback;

    // Attribution
    void InitAdjustSDK(const std::string& adjustId, bool isProduction);
    /// `eventName` is the event's attribution token.
    void AdjustLogEvent(std::string_view eventName, const EventDic& eventDic, bool adjustRevenue);
    void AttributionChangedCallback(const AttributionClient::Attribution& attribution);
    /// The last attribution, as texts under the keys above; empty before the first.
    const EventDic& GetAttributionDic() const { return _attributionDic; }
    void SetDeviceToken(const std::string& deviceToken);
    const std::string& AdjustADID() const { return _adjustADID; }
    std::string AdjustIDFA() const { return ""; }

    void EngineLogEvent(std::string_view eventName, const EventDic& eventDic);

    // Event analytics
    void InitThinkingAnalytics(const std::string& taAppId, const std::string& taServerUrl, bool isProduction);
    void LogThinkingAnalyticEvent(std::string_view eventName, const EventDic& dict);
    void SetUserPropThinkingAnalytic(const EventDic& dict);
    void SetUserPropThinkingAnalytic(std::string_view key, const EventValue& value);
    void TETrackMessageReceived(const EventDic& data);

    // Social
    void InitFacebookSDK();
    /// Tries again every few seconds until the service is ready.
    void FBLogEvent(const std::string& eventName);
    void FBLogFirstInstalltEvent();
    void OnAPause(bool pause);

private:
    /// Null until it has started.
    EventAnalyticsClient* StartedEventAnalytics() const;

    bool _initTA = false;
    std::string _adjustADID;
    EventDic _attributionDic;
};

}  // namespace lantern
