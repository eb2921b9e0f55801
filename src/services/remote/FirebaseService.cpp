/*
 * Runs the start-up of remote configuration and push messages on top of FirebaseUtil, and gives
 * the game typed reads of the remote values. InitSDK subscribes to the five events there and then
 * starts the library. Success hands over the defaults, which also starts the fetch; the fetch's
 * end sets a flag, tells the bus and, if it succeeded, asks for the push token and applies the
 * experiments. Reads keep no copy here: each asks FirebaseUtil again, so an answer can change once
 * fetched values are activated.
 */
#include "services/remote/FirebaseService.h"

#include <algorithm>

#include "core/GEvents.h"
#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"
#include "core/util/StringUtil.h"
#include "core/util/Util.h"
#include "engine/host/Application.h"
#include "engine/host/Bus.h"
#include "engine/host/Dispatcher.h"
#include "services/analytics/AnalyticService.h"
#include "services/backend/NetworkRequestUtil.h"
#include "services/remote/FirebaseConfig.h"
#include "services/remote/FirebaseUtil.h"
#include "services/remote/UpdateAnnouncement.h"

namespace lantern {
namespace {

template <class T>
T Read(std::string_view key) {
    // FirebaseUtil has already tried the in-app default, so T{} is left for a key that has no
    // readable value in either place.
    return FirebaseUtil::Instance().GetRemoteConfigValue<T>(key).value_or(T{});
}

void ReportNotificationClick(const EventDic& data) {
    const std::string taskId = data.Text("taskId");
    const std::string sTaskId = data.Text("sTaskId");
    // Both ids are needed: with one of them missing or empty, neither analytics nor the backend
    // hears of the message.
    if (taskId.empty() || sTaskId.empty()) return;
    const EventDic ids{{"taskId", taskId}, {"sTaskId", sTaskId}};
    AnalyticService::Instance().LogEvent(GAnalyticKey::Notification_click, ids);
    NetworkRequestUtil::LogEventToKelport(GAnalyticKey::Notification_click, ids);
}

}  // namespace

void FirebaseService::InitSDK() {
    FirebaseUtil& util = FirebaseUtil::Instance();
    // The listeners go in before InitSDK starts the library, so that no event can be emitted
    // unheard.
    util.FirebaseInitSuccessEvent.Add(this, [this] { OnInitSuccess(); });
    util.RemoteConfigFetchSuccessEvent.Add(this, [this] { OnFetchEnded(true); });
    util.RemoteConfigFetchFailedEvent.Add(this, [this] { OnFetchEnded(false); });
    util.MessageReceivedSuccessEvent.Add(this, [this](const PushMessage& message) { OnMessageReceived(message); });
    util.TokenReceivedSuccessEvent.Add(
        this, [](const std::string& token) { AnalyticService::Instance().GetDeviceToken(token); });
    util.InitSDK();
}

void FirebaseService::OnInitSuccess() {
    // Set before the event goes out, so that a listener that asks IsInited() gets true.
    _isInited = true;
    Bus::Send<GEvent_Firebase_Init_Success>();
    FirebaseUtil::Instance().InitDefaultValues(FirebaseConfig::RemoteConfigDefaultDic());
    Dispatcher::Instance().Post(this, [] { FirebaseUtil::Instance().InitFirebaseMessaging(); });
}

void FirebaseService::OnFetchEnded(bool succeeded) {
    _isFetchRemoteSuccess = succeeded;
    Bus::Send(GEvent_Firebase_RemoteConfig_Fetched{succeeded});
    if (!succeeded) return;
    PushTokenAsync([](const std::string& token) {
        AnalyticService::Instance().GetDeviceToken(token);
        NetworkRequestUtil::UploadUserExtInfo();
    });
    // Does not wait for the token, which arrives on a later frame or, if the request fails, not at
    // all.
    ApplyExperiments();
}

// An experiment never changes what a player has chosen or grown used to.
void FirebaseService::ApplyExperiments() const {
    if (!StatusUtil::IsEnterClassicLevel()) {
        StatusUtil::SetHighLightOn(GetBoolRemoteConfig(GFirebaseKey::ab_high_light_state));
    }
    const int group = GetIntRemoteConfig(GFirebaseKey::ab_test_group_game_common);
    if (!StatusUtil::IsSelectTileValueTheme() && group > 0) {
        // Groups count from 1 and theme indices from 0. With 3 themes, group 2 would give index 1,
        // and group 9 would be held to the last index, 2. Group 0, the default, leaves the theme
        // alone.
        StatusUtil::SetCurrentUseTileValueThemeIndex(std::min(GameConfig::TileFrontThemeCount, group) - 1);
    }
}

void FirebaseService::OnMessageReceived(const PushMessage& message) {
    if (message.hasNotification) return;
    ReportNotificationClick(message.data);
    if (message.data.Text("type") == "0") Util::OpenURL(GameConfig::URL_Store());
}

void FirebaseService::HandlePushMsg(const EventDic& data) {
    // The type is parsed as a number here, and text that is no number equals nothing, so it opens
    // no address.
    if (StringUtil::ParseInt(data.Text("type")) == 1 && data.Find("params")) Util::OpenURL(data.Text("params"));
}

int FirebaseService::GetIntRemoteConfig(std::string_view key) const {
    return Read<int>(key);
}

bool FirebaseService::GetBoolRemoteConfig(std::string_view key) const {
    return Read<bool>(key);
}

float FirebaseService::GetFloatRemoteConfig(std::string_view key) const {
    return Read<float>(key);
}

std::string FirebaseService::GetStringRemoteConfig(std::string_view key) const {
    return Read<std::string>(key);
}

std::vector<std::string> FirebaseService::RemoteConfigKeys() const {
    return FirebaseUtil::Instance().RemoteConfigKeys();
}

std::optional<FirebaseService::FirebaseUpdateInfo> FirebaseService::UpdateCheck() const {
    return ReadUpdateAnnouncement(GetStringRemoteConfig(GFirebaseKey::update_popup), Application::kVersion);
}

void FirebaseService::LogEvent(std::string_view eventName, const EventDic& eventDic) {
    FirebaseUtil::Instance().LogEvent(eventName, eventDic);
}

void FirebaseService::SetUserProperty(std::string_view property, std::string_view value) {
    FirebaseUtil::Instance().SetUserProperty(property, value);
}

void FirebaseService::LogException(const std::exception& ex) {
    FirebaseUtil::Instance().LogException(ex);
}

std::string FirebaseService::UserPseudoId() const {
    return FirebaseUtil::Instance().UserPseudoId();
}

void FirebaseService::PushTokenAsync(std::function<void(const std::string&)> callback) {
    FirebaseUtil::Instance().PushTokenAsync(std::move(callback));
}

}  // namespace lantern
