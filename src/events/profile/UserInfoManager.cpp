/*
 * Holds the profile record in memory, reads it from the save when built, and writes it back as
 * JSON. Methods that change the record call SaveAndUploadUserProperty, which saves at once and
 * posts the upload for later. The player's name and the count of level starts live in StatusUtil,
 * and the count is copied into the record.
 */
#include "events/profile/UserInfoManager.h"

#include <algorithm>
#include <utility>

#include "core/GEvents.h"
#include "core/config/TestManager.h"
#include "core/lifecycle/LaunchManager.h"
#include "core/status/StatusUtil.h"
#include "core/util/TimeTool.h"
#include "engine/host/Application.h"
#include "engine/host/Bus.h"
#include "engine/host/Clock.h"
#include "engine/host/Dispatcher.h"
#include "engine/host/Random.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/AnalyticUtil.h"

namespace lantern {

UserInfoManager::UserInfoManager() : _userInfoData(UserInfoData::FromJson(StatusUtil::UserInfoData())) {}

void UserInfoManager::Init() {
    // Must precede the next line, which overwrites the last start-up time that the day count
    // compares with the present.
    CountLoginDay();
    _userInfoData.last_open_time = static_cast<int>(TimeTool::GetUtcSecond());
    // The mark is raised but not lowered here, so it stays in the record when a later start runs
    // with product set.
    if (!TestManager::Instance().product) _userInfoData.if_cheat_on = true;
    CopyAttribution();
    SaveAndUploadUserProperty();
    Bus::Register<GEvent_Application_Pause>(this, [this] { SaveData(); });
    Bus::Register<GEvent_Firebase_Init_Success>(this, [this] { Upload(); });
}

void UserInfoManager::CountLoginDay() {
    UserInfoData& data = _userInfoData;
    const auto lastOpen = static_cast<std::uint32_t>(data.last_open_time);
    if (TimeTool::IsSameDay(TimeTool::GetDatetimeFromUtcsecond(lastOpen), Clock::Now())) return;
    // A streak of 3 becomes 4 on the next day and 1 after a gap, while the maximum keeps the best
    // value.
    const bool unbroken = TimeTool::IsSecondDay(TimeTool::GetUtcSecond(), lastOpen);
    data.continuous_login_days = unbroken ? data.continuous_login_days + 1 : 1;
    data.max_continuous_login_days = std::max(data.max_continuous_login_days, data.continuous_login_days);
    ++data.lt_login_days;
}

void UserInfoManager::CopyAttribution() {
    const auto copy = [](const char* key, std::string& field) {
        // A key that the dictionary lacks leaves the stored value in place.
        if (const EventValue* value = AnalyticUtil::Instance().GetAttributionDic().Find(key)) field = value->ToString();
    };
    copy(AnalyticUtil::ATTRIBUTION_KEY_ADGROUP, _userInfoData.adjust_adgroup);
    copy(AnalyticUtil::ATTRIBUTION_KEY_CAMPAIGN, _userInfoData.adjust_campaign);
    copy(AnalyticUtil::ATTRIBUTION_KEY_CREATIVE, _userInfoData.adjust_creative);
    copy(AnalyticUtil::ATTRIBUTION_KEY_NETWORK, _userInfoData.adjust_network);
}

std::string UserInfoManager::PlayerName() {
    // The first read without a stored name draws one, so this getter may save and post an upload.
    // The version is recorded at the same moment.
    if (StatusUtil::PlayerName().empty()) {
        SetPlayerName(CreateNewPlayerName(/*oddNumber=*/true));
        _userInfoData.first_login_version = Application::kVersion;
        SaveAndUploadUserProperty();
    }
    return StatusUtil::PlayerName();
}

void UserInfoManager::SetPlayerName(const std::string& name) {
    StatusUtil::SetPlayerName(name);
}

std::string UserInfoManager::CreateNewPlayerName(bool oddNumber) {
    const int drawn = Random::Range(10'000, 100'000);
    // The tens digit decides, not the last one, and adding 10 flips its parity: 12345 has an even
    // 4, so with oddNumber it becomes 12355.
    const bool odd = drawn / 10 % 2 == 1;
    return "Mah_" + std::to_string(odd == oddNumber ? drawn : drawn + 10);
}

void UserInfoManager::SetMaxLv(int lv) {
    _userInfoData.max_lv = lv;
    SaveAndUploadUserProperty();
}

void UserInfoManager::AddLtLvCount() {
    _userInfoData.lt_lv_count = StatusUtil::lt_lv_count() + 1;
    StatusUtil::Setlt_lv_count(_userInfoData.lt_lv_count);
    SaveAndUploadUserProperty();
}

void UserInfoManager::UpdateTileValueChoose(int index) {
    _userInfoData.mah_chosen = index;
    SaveAndUploadUserProperty();
}

void UserInfoManager::UpdateBgChoose(int index) {
    _userInfoData.bg_chosen = index;
    SaveAndUploadUserProperty();
}

void UserInfoManager::OpenTestManager() {
    _userInfoData.if_cheat_on = true;
    SaveAndUploadUserProperty();
}

void UserInfoManager::UpdateUserProperties() {
    // The index starts at 0 and max_lv at 1, so index 41 is reported as 42.
    _userInfoData.max_lv = StatusUtil::HighestClassicLevelIndex() + 1;
    _userInfoData.lt_lv_count = StatusUtil::lt_lv_count();
    SaveAndUploadUserProperty();
}

bool UserInfoManager::InstallDayIn3() const {
    return LaunchManager::InstallDayIn3();
}

void UserInfoManager::SaveAndUploadUserProperty() {
    SaveData();
    ManualUpload();
}

void UserInfoManager::SaveData() const {
    StatusUtil::SetUserInfoData(_userInfoData.ToEventDic().ToJsonText());
}

void UserInfoManager::ManualUpload() {
    // The dictionary is built when the posted call runs, so it carries changes made in the
    // meantime.
    Dispatcher::Instance().Post(this,
                                [this] { AnalyticService::Instance().UploadUserInfo(_userInfoData.ToEventDic()); });
}

void UserInfoManager::Upload() {
    // A repeated Firebase message uploads nothing more; other callers of ManualUpload are not held
    // back.
    if (!std::exchange(_isUploaded, true)) ManualUpload();
}

}  // namespace lantern
