/*
 * Answers the utility plugin's calls on a desktop. Sharing, options, file scans and the referrer
 * are only written to the service log. Notification and read requests, and picked pictures, are
 * answered with a native message to the `DrovManager` object.
 */
#include "desktop/services/DesktopUtility.h"

#include "core/config/GameConfig.h"
#include "core/util/Util.h"
#include "desktop/services/DeviceIdentity.h"
#include "desktop/services/ServiceLog.h"
#include "services/native/DrovManager.h"

namespace lantern {
namespace {

void Note(std::string_view call, const EventDic& params = {}) {
    ServiceLog::Instance().Write({"utility", call, "", params});
}

}  // namespace

void DesktopUtility::ShareGame(const std::string& content) {
    Note("share_game", {{"text", content}});
}

void DesktopUtility::ShareText(const std::string& des) {
    Note("share_text", {{"text", des}});
}

void DesktopUtility::RateUs() {
    Note("rate_us");
    Util::OpenURL(GameConfig::URL_Store());
}

void DesktopUtility::RequestNotificationPermission() {
    SendNativeMessage(DrovManager::kObjectName, "NotificationRequestEnd", "true");
}

void DesktopUtility::ShowOption() {
    Note("show_option");
}

std::string DesktopUtility::GetUUID() {
    return DeviceIdentity::Instance().DeviceId();
}

void DesktopUtility::RequestReadPermission() {
    SendNativeMessage(DrovManager::kObjectName, "PhotoRequestEnd", "true");
}

// Unlike the read request, this one sends no message back.
void DesktopUtility::RequestWritePermission() {
    Note("request_write_permission");
}

void DesktopUtility::ScanFile(const std::string& url) {
    Note("scan_file", {{"url", url}});
}

void DesktopUtility::InstallReferrer() {
    Note("install_referrer");
}

// A set `gallery` takes over the whole pick: the chooser stays closed, and the picture reaches the
// game only if `AnswerPick` is called with its path. Otherwise the chooser calls it.
void DesktopUtility::PickFromGallery() {
    if (gallery) return gallery();
    _chooser.PickPicture(AnswerPick);
}

void DesktopUtility::AnswerPick(const std::string& path) {
    SendNativeMessage(DrovManager::kObjectName, "SelectImage", path);
}

}  // namespace lantern
