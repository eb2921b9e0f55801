#include "services/analytics/AnalyticService.h"

#include <algorithm>

#include "core/config/Settings.h"
#include "core/config/TestManager.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "core/util/Json.h"
#include "engine/host/Application.h"
#include "services/Seam.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/AnalyticUtil.h"
#include "services/backend/NetworkRequestUtil.h"
#include "services/http/NetworkUtil.h"
#include "services/native/MobileService.h"
#include "services/remote/FirebaseService.h"

namespace lantern {
namespace {

using Checklist = std::vector<GAnalyticKey::AnalyticKeyItem>;

constexpr const char* kReferrerPath = "/packageLog/Instanceallreferrer.php";

/// Empty when there is none, or it cannot be read.
Checklist SavedChecklist() {
    try {
        const auto saved = ReadJsonObject(StatusUtil::AnalyticsDicStr());
        Checklist items;
        for (const auto& member : saved.items()) {
            items.push_back(
                {member.key(), member.value().value("Necessary", false), member.value().value("Logged", false)});
        }
        return items;
    } catch (const std::exception&) {
        return {};
    }
}

Checklist DeveloperChecklist() {
    const Checklist saved = SavedChecklist();
    return saved.empty() ? GAnalyticKey::AllKeyDic() : saved;
}

}  // namespace

void AnalyticService::InitSDK() {
    const bool product = TestManager::Instance().product;
    const std::string& appId = ThinkingAnalyticsConfig::APP_ID();
    FirebaseService::Instance().InitSDK();
    _allAnalyticItemDic = product ? Checklist{} : DeveloperChecklist();
    AnalyticUtil::Instance().InitFacebookSDK();
    AnalyticUtil::Instance().InitThinkingAnalytics(appId, ThinkingAnalyticsConfig::SERVICE_URL(), product);
    if (EventAnalyticsClient* client = Seam<EventAnalyticsClient>::Get()) {
        client->SetDynamicSuperProperties(appId, TA_DynamicProperties::GetDynamicSuperProperties);
    }
}

void AnalyticService::InitAdjust() {
    AnalyticUtil& util = AnalyticUtil::Instance();
    util.AdjustGetGoogleAdIdCallback.Add(this, [this](const std::string& id) { AdjustGetGoogleAdIdCallback(id); });
    util.AdjustAttributionChangedCallback.Add(this,
                                              [this](const EventDic& dic) { AdjustAttributionChangedCallback(dic); });
    util.InitAdjustSDK(AnalyticConfig::AdjustId(), TestManager::Instance().product);
}

void AnalyticService::LogEvent(std::string_view eventName, const EventDic& eventDic, bool adjustRevenue) {
    if (eventName.empty()) return;
    LogAdjustEvent(eventName, eventDic, adjustRevenue);
    FirebaseService::Instance().LogEvent(eventName, eventDic);
    LogThinkingAnalyticEvent(eventName, eventDic);
}

void AnalyticService::LogEvent(std::string_view eventName, std::string key, EventValue value) {
    LogEvent(eventName, {{std::move(key), std::move(value)}});
}

void AnalyticService::LogEvent(std::string_view eventName, std::string key1, EventValue value1, std::string key2,
                               EventValue value2) {
    LogEvent(eventName, {{std::move(key1), std::move(value1)}, {std::move(key2), std::move(value2)}});
}

void AnalyticService::LogAdjustEvent(std::string_view eventName, const EventDic& eventDic, bool adjustRevenue) {
    if (eventName.empty()) return;
    MarkLogged(eventName);
    const std::string token = AdjustToken(eventName);
    if (!token.empty()) AnalyticUtil::Instance().AdjustLogEvent(token, eventDic, adjustRevenue);
    AnalyticUtil::Instance().EngineLogEvent(eventName, eventDic);
}

void AnalyticService::LogThinkingAnalyticEvent(std::string_view eventName, const EventDic& dict) {
    AnalyticUtil::Instance().LogThinkingAnalyticEvent(eventName, dict);
}

void AnalyticService::LogEventToKelport(const std::string& eventName, const EventDic& eventDic) {
    NetworkRequestUtil::LogEventToKelport(eventName, eventDic);
}

void AnalyticService::FBLogEvent(std::string_view eventName) {
    AnalyticUtil::Instance().FBLogEvent(std::string(eventName));
}

void AnalyticService::FBLogFirstInstalltEvent() {
    AnalyticUtil::Instance().FBLogFirstInstalltEvent();
}

void AnalyticService::OnAPause(bool pause) {
    AnalyticUtil::Instance().OnAPause(pause);
}

void AnalyticService::TETrackMessageReceived(const EventDic& data) {
    AnalyticUtil::Instance().TETrackMessageReceived(data);
}

void AnalyticService::UploadUserInfo(const EventDic& userInfoData) {
    FirebaseService& appAnalytics = FirebaseService::Instance();
    if (appAnalytics.IsInited()) {
        for (const auto& [name, value] : userInfoData) appAnalytics.SetUserProperty(name, value.ToString());
    }
    SetUserPropThinkingAnalytic(userInfoData);
}

void AnalyticService::SetUserPropThinkingAnalytic(const EventDic& dict) {
    AnalyticUtil::Instance().SetUserPropThinkingAnalytic(dict);
}

void AnalyticService::SetUserPropThinkingAnalytic(std::string_view key, const EventValue& value) {
    AnalyticUtil::Instance().SetUserPropThinkingAnalytic(key, value);
}

std::string AnalyticService::AdjustToken(std::string_view eventName) const {
    const TemplateService& tables = TemplateService::Instance();
    if (const auto* row = tables.GetAnalyticTemplate().Find(eventName)) return row->AndroidWord;
    if (const auto* row = tables.GetAdanalyticTemplate().Find(eventName)) return row->AndroidWord;
    return "";
}

void AnalyticService::GetDeviceToken(const std::string& deviceToken) {
    AnalyticUtil::Instance().SetDeviceToken(deviceToken);
}

std::string AnalyticService::AdjustADID() const {
    return AnalyticUtil::Instance().AdjustADID();
}

std::string AnalyticService::AdjustIdfa() const {
    return AnalyticUtil::Instance().AdjustIDFA();
}

void AnalyticService::AdjustGetGoogleAdIdCallback(const std::string& googleAdId) {
    MobileService::Instance().GoogleAdId = googleAdId;
}

void AnalyticService::AdjustAttributionChangedCallback(const EventDic& attributionDic) {
    const FormBody form{{{"referrer", MobileService::Instance().UUID + "_" + attributionDic.ToJsonText()},
                         {"packagename", std::string(Application::kIdentifier)}}};
    NetworkUtil::SendPostRequest(RunInstance<Settings>().referrerRoot + kReferrerPath, form);
}

void AnalyticService::SaveAnalyticItemDicStr() const {
    auto saved = OrderedJson::object();
    for (const auto& item : _allAnalyticItemDic) {
        saved[item.Name] = {{"Name", item.Name}, {"Necessary", item.Necessary}, {"Logged", item.Logged}};
    }
    StatusUtil::SetAnalyticsDicStr(WriteJson(saved));
}

void AnalyticService::DeleteAnalyticItemDic() {
    StatusUtil::SetAnalyticsDicStr("");
    _allAnalyticItemDic = GAnalyticKey::AllKeyDic();
}

void AnalyticService::MarkLogged(std::string_view eventName) {
    const auto item = std::ranges::find(_allAnalyticItemDic, eventName, &GAnalyticKey::AnalyticKeyItem::Name);
    if (item != _allAnalyticItemDic.end() && !TestManager::Instance().product) item->Logged = true;
}

}  // namespace lantern
