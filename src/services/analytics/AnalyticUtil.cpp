#include "services/analytics/AnalyticUtil.h"

#include "core/config/Settings.h"
#include "core/util/Json.h"
#include "core/util/JsonUtils.h"
#include "core/util/ParseText.h"
#include "core/util/Util.h"
#include "engine/host/Clock.h"
#include "engine/host/Dispatcher.h"
#include "engine/scene/SceneObject.h"
#include "services/Seam.h"

namespace lantern {
namespace {

constexpr float kSocialRetrySeconds = 5;
constexpr int kAutoTrackEvents = EventAnalyticsClient::AppStart | EventAnalyticsClient::AppEnd |
                                 EventAnalyticsClient::Crash | EventAnalyticsClient::Install;

std::optional<AttributionClient::Revenue> RevenueOf(const EventDic& eventDic) {
    const AttributionClient::Revenue revenue{ParseText<double>(eventDic.Text("revenue")).value_or(0),
                                             eventDic.Text("currency")};
    return revenue.amount != 0 && !revenue.currency.empty() ? std::optional(revenue) : std::nullopt;
}

}  // namespace

void AnalyticUtil::InitAdjustSDK(const std::string& adjustId, bool isProduction) {
    AttributionClient* client = Seam<AttributionClient>::Get();
    if (!client) return;
    const Settings& settings = RunInstance<Settings>();
    client->Start({.appToken = adjustId,
                   .production = isProduction,
                   .verboseLog = !isProduction,
                   .domains = {settings.attributionRegionalDomain, settings.attributionGlobalDomain},
                   .attributionChanged = [](const auto& changed) { Instance().AttributionChangedCallback(changed); }});
    client->RequestAdid([](const std::string& adid) { Instance()._adjustADID = adid; });
    client->RequestAdvertisingId([](const std::string& id) { Instance().AdjustGetGoogleAdIdCallback.Emit(id); });
}

void AnalyticUtil::AdjustLogEvent(std::string_view eventName, const EventDic& eventDic, bool adjustRevenue) {
    AttributionClient* client = Seam<AttributionClient>::Get();
    if (!client) return;
    AttributionClient::Event event{.token = std::string(eventName)};
    for (const auto& [key, value] : eventDic) {
        const bool isRevenue = adjustRevenue && (key == "revenue" || key == "currency");
        if (!isRevenue) event.callbackParameters.Set(key, value.ToString());
    }
    if (adjustRevenue) event.revenue = RevenueOf(eventDic);
    client->TrackEvent(event);
}

void AnalyticUtil::AttributionChangedCallback(const AttributionClient::Attribution& attribution) {
    _attributionDic = {};
    const auto add = [this](const char* key, const std::optional<std::string>& value) {
        if (value) _attributionDic.Set(key, *value);
    };
    add(ATTRIBUTION_KEY_TRACKER_NAME, attribution.trackerName);
    add(ATTRIBUTION_KEY_TRACKER_TOKEN, attribution.trackerToken);
    add(ATTRIBUTION_KEY_NETWORK, attribution.network);
    add(ATTRIBUTION_KEY_CAMPAIGN, attribution.campaign);
    add(ATTRIBUTION_KEY_ADGROUP, attribution.adgroup);
    add(ATTRIBUTION_KEY_CREATIVE, attribution.creative);
    add(ATTRIBUTION_KEY_CLICK_LABEL, attribution.clickLabel);
    add(ATTRIBUTION_KEY_ADID, _adjustADID);
    AdjustAttributionChangedCallback.Emit(_attributionDic);
}

void AnalyticUtil::SetDeviceToken(const std::string& deviceToken) {
    Dispatcher::Instance().Post(this, [deviceToken] {
        if (AttributionClient* client = Seam<AttributionClient>::Get()) client->SetPushToken(deviceToken);
    });
}

void AnalyticUtil::EngineLogEvent(std::string_view eventName, const EventDic& eventDic) {
    EngineAnalyticsClient* client = Seam<EngineAnalyticsClient>::Get();
    if (!client) return;
    client->CustomEvent(eventName, eventDic.Count() <= EngineAnalyticsClient::kMaxParameters ? eventDic : EventDic{});
}

void AnalyticUtil::InitThinkingAnalytics(const std::string& taAppId, const std::string& taServerUrl,
                                         bool isProduction) {
    EventAnalyticsClient* client = Seam<EventAnalyticsClient>::Get();
    if (!client) return;
    client->Start(SceneObject::Create("ThinkingAnalytics"), {taAppId, taServerUrl, !isProduction, Clock::TimeZone()});
    client->EnableLog(!isProduction);
    client->EnableAutoTrack(kAutoTrackEvents);
    _initTA = true;
}

EventAnalyticsClient* AnalyticUtil::StartedEventAnalytics() const {
    return _initTA ? Seam<EventAnalyticsClient>::Get() : nullptr;
}

void AnalyticUtil::LogThinkingAnalyticEvent(std::string_view eventName, const EventDic& dict) {
    if (EventAnalyticsClient* client = StartedEventAnalytics()) client->Track(eventName, dict);
}

void AnalyticUtil::SetUserPropThinkingAnalytic(const EventDic& dict) {
    if (EventAnalyticsClient* client = StartedEventAnalytics()) client->UserSet(dict);
}

void AnalyticUtil::SetUserPropThinkingAnalytic(std::string_view key, const EventValue& value) {
    SetUserPropThinkingAnalytic(EventDic{{std::string(key), value}});
}

void AnalyticUtil::TETrackMessageReceived(const EventDic& data) {
    constexpr const char* kReceipt = "#ops_receipt_properties";
    EventAnalyticsClient* client = StartedEventAnalytics();
    if (!client || !data.Find("te_extras")) return;
    const auto extras = JsonUtils::JsonToDic<std::string, JsonUtils::Value>(data.Text("te_extras"));
    EventDic properties;
    if (extras.count(kReceipt) > 0) properties.Set(kReceipt, JsonUtils::TextOf(extras.at(kReceipt)));
    client->Track("ops_push_click", properties);
    client->Flush();
}

void AnalyticUtil::InitFacebookSDK() {
    if (SocialClient* client = Seam<SocialClient>::Get()) client->Init([client] { client->ActivateApp(); });
}

void AnalyticUtil::FBLogEvent(const std::string& eventName) {
    SocialClient* client = Seam<SocialClient>::Get();
    if (!client) return;
    if (client->IsInitialized()) return client->LogAppEvent(eventName);
    Util::Delay(this, kSocialRetrySeconds, [this, eventName] { FBLogEvent(eventName); });
}

void AnalyticUtil::FBLogFirstInstalltEvent() {
    FBLogEvent("first_open");
}

void AnalyticUtil::OnAPause(bool pause) {
    SocialClient* client = Seam<SocialClient>::Get();
    if (pause || !client) return;
    if (client->IsInitialized()) return client->ActivateApp();
    InitFacebookSDK();
}

}  // namespace lantern
