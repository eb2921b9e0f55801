#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/DrovSingleton.h"
#include "services/EventDic.h"
#include "services/analytics/GAnalyticKey.h"

namespace lantern {

/// Where the game reports what happens: one call fans out to the analytics services that are ready. Main thread only.
class AnalyticService : public DrovSingleton<AnalyticService> {
public:
    /// What goes with every event-analytics event: the player's progress at that moment.
    struct TA_DynamicProperties {
        static EventDic GetDynamicSuperProperties();
    };

    /// Starts every service but attribution, and remote configuration. Needs the tables.
    void InitSDK();
    /// Starts attribution, once the tracking-consent step is over.
    void InitAdjust();

    /// Drops an event without a name. With `adjustRevenue`, "revenue" and "currency" are the attributed revenue.
    void LogEvent(std::string_view eventName, const EventDic& eventDic = {}, bool adjustRevenue = false);
    void LogEvent(std::string_view eventName, std::string key, EventValue value);
    void LogEvent(std::string_view eventName, std::string key1, EventValue value1, std::string key2, EventValue value2);
    /// Like `LogEvent`, but to attribution and the engine's analytics only.
    void LogAdjustEvent(std::string_view eventName, const EventDic& eventDic = {}, bool adjustRevenue = false);
    void LogThinkingAnalyticEvent(std::string_view eventName, const EventDic& dict = {});
    /// To the backend's event channel.
    void LogEventToKelport(const std::string& eventName, const EventDic& eventDic);
    /// To the social service, as soon as it is ready.
    void FBLogEvent(std::string_view eventName);
    void FBLogFirstInstalltEvent();
    void OnAPause(bool pause);
    void TETrackMessageReceived(const EventDic& data);

    /// Takes the fields of the profile's `UserInfoData`, in their order, as user properties.
    void UploadUserInfo(const EventDic& userInfoData);
    void SetUserPropThinkingAnalytic(const EventDic& dict);
    void SetUserPropThinkingAnalytic(std::string_view key, const EventValue& value);

    /// The event's attribution token; empty when it has none.
    std::string AdjustToken(std::string_view eventName) const;
    /// Hands the push token to the attribution service.
    void GetDeviceToken(const std::string& deviceToken);
    /// Empty until the attribution service has reported it.
    std::string AdjustADID() const;
    std::string AdjustIdfa() const;
    void AdjustGetGoogleAdIdCallback(const std::string& googleAdId);
    /// Sends the referrer report.
    void AdjustAttributionChangedCallback(const EventDic& attributionDic);

    /// A developer build's checklist of the events logged so far; empty in a product build.
    const std::vector<GAnalyticKey::AnalyticKeyItem>& AllAnalyticItemDic() const { return _allAnalyticItemDic; }
    void SaveAnalyticItemDicStr() const;
    /// Forgets which events were logged.
    void DeleteAnalyticItemDic();

private:
    void MarkLogged(std::string_view eventName);

    std::vector<GAnalyticKey::AnalyticKeyItem> _allAnalyticItemDic;
};

}  // namespace lantern
