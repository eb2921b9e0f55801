/*
 * Passes the game's requests to the utility plugin, and works out a build number, a country and
 * the presence of a cutout from the engine's own data. Requests and queries fetch the plugin
 * through one helper and test it for null first, so a run without a plugin gets quiet defaults.
 * The last three methods need no plugin: they read the version constant and the current device.
 */
#include "services/native/AndroidNativeInterface.h"

#include <algorithm>
#include <cctype>

#include "core/util/StringUtil.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "services/Seam.h"
#include "services/native/UtilityPlugin.h"

namespace lantern {
namespace {

UtilityPlugin* Plugin() {
    return Seam<UtilityPlugin>::Get();
}

/// Two letters or three digits, as language tags have it.
bool IsRegion(std::string_view subtag) {
    // Characters arrive as unsigned char because the cctype tests are undefined for negative
    // values, which a plain char can hold.
    const auto all = [subtag](int (*test)(int)) {
        return std::ranges::all_of(subtag, [test](unsigned char character) { return test(character) != 0; });
    };
    return (subtag.size() == 2 && all(std::isalpha)) || (subtag.size() == 3 && all(std::isdigit));
}

}  // namespace

void AndroidNativeInterface::ShareGame(const std::string& content) {
    if (Plugin()) Plugin()->ShareGame(content);
}

void AndroidNativeInterface::ShareText(const std::string& des) {
    if (Plugin()) Plugin()->ShareText(des);
}

void AndroidNativeInterface::RateUs() {
    if (Plugin()) Plugin()->RateUs();
}

bool AndroidNativeInterface::HaveNotificatoinPermission() {
    return Plugin() && Plugin()->HaveNotificatoinPermission();
}

void AndroidNativeInterface::RequestNotificationPermission() {
    if (Plugin()) Plugin()->RequestNotificationPermission();
}

void AndroidNativeInterface::Vibrate(int time, int effectType) {
    if (Plugin()) Plugin()->Vibrate(time, effectType);
}

void AndroidNativeInterface::ShowOption() {
    if (Plugin()) Plugin()->ShowOption();
}

std::string AndroidNativeInterface::GetUUID() {
    return Plugin() ? Plugin()->GetUUID() : "";
}

void AndroidNativeInterface::RequestReadPermission() {
    if (Plugin()) Plugin()->RequestReadPermission();
}

bool AndroidNativeInterface::HaveReadPermission() {
    return Plugin() && Plugin()->HaveReadPermission();
}

void AndroidNativeInterface::RequestWritePermission() {
    if (Plugin()) Plugin()->RequestWritePermission();
}

bool AndroidNativeInterface::HaveWritePermission() {
    return Plugin() && Plugin()->HaveWritePermission();
}

void AndroidNativeInterface::ScanFile(const std::string& url) {
    if (Plugin()) Plugin()->ScanFile(url);
}

void AndroidNativeInterface::InstallReferrer() {
    if (Plugin()) Plugin()->InstallReferrer();
}

void AndroidNativeInterface::PickFromGallery() {
    if (Plugin()) Plugin()->PickFromGallery();
}

int AndroidNativeInterface::GetBuildCode() {
    int code = 0;
    for (const std::string_view number : StringUtil::Split(Application::kVersion, ".")) {
        // Each part gets two decimal digits: 1.2.3 runs through 1 and 102 to 10203. Parts must
        // stay below 100 to keep the order, as 1.100.0 and 2.0.0 both give 20000. A part that is
        // no number counts as 0.
        code = code * 100 + StringUtil::ParseInt(number).value_or(0);
    }
    return code;
}

std::string AndroidNativeInterface::GetCurrentCountry() {
    const auto subtags = StringUtil::Split(Device::Current().locale, "-");
    if (subtags.size() < 2) return "";
    // The search skips the language, which can itself be two letters long. In zh-Hans-CN the
    // four-letter script fails the test and CN is taken.
    const auto region = std::find_if(subtags.begin() + 1, subtags.end(), IsRegion);
    return region == subtags.end() ? "" : StringUtil::ToUpper(*region);
}

bool AndroidNativeInterface::HasDisplayCutout() {
    return Device::Current().unsafeMargins.top > 0;
}

}  // namespace lantern
