/*
 * Acts on the plugin's messages: it stores the push token, logs the install referrer as an
 * analytics event and passes photo results on through signals. The signals live in a per-run
 * record, apart from the component, so a listener needs no instance.
 */
#include "services/native/GameNativeInterface.h"

#include "core/status/StatusUtil.h"
#include "core/util/StringUtil.h"
#include "services/analytics/AnalyticService.h"
#include "services/native/MobileService.h"

namespace lantern {
namespace {

struct FeedbackRoute {
    Signal<const std::string&> photoPicked;
    Signal<bool> photoRequestEnded;
};

/// Nothing when a key comes twice.
std::optional<EventDic> ParseReferrerParameters(std::string_view text) {
    EventDic parameters;
    for (const std::string_view part : StringUtil::Split(text, "|")) {
        const auto pieces = StringUtil::Split(part, ",");
        // A part without a comma is skipped, and pieces after the second are ignored: a,1|b|c,2,3
        // gives a=1 and c=2.
        if (pieces.size() < 2) continue;
        if (parameters.Find(pieces[0])) return std::nullopt;
        parameters.Set(pieces[0], pieces[1]);
    }
    return parameters;
}

}  // namespace

LANTERN_COMPONENT(GameNativeInterface);

Signal<const std::string&>& GameNativeInterface::OnPhotoPickGallery() {
    return RunInstance<FeedbackRoute>().photoPicked;
}

Signal<bool>& GameNativeInterface::OnPhotoRequestEnd() {
    return RunInstance<FeedbackRoute>().photoRequestEnded;
}

bool GameNativeInterface::OnMessage(std::string_view name, std::string_view argument) {
    if (name == "SetDeviceToken") {
        MobileService::Instance().DeviceToken = argument;
    } else if (name == "InstallReferrrerCallBack") {
        InstallReferrrerCallBack(argument);
    } else if (name == "SelectImage") {
        OnPhotoPickGallery().Emit(std::string(argument));
    } else if (name == "PhotoRequestEnd") {
        // Text that does not parse as a bool raises no event.
        if (const auto granted = StringUtil::ParseBool(argument)) OnPhotoRequestEnd().Emit(*granted);
    } else {
        return false;
    }
    return true;
}

void GameNativeInterface::InstallReferrrerCallBack(std::string_view trackerName) {
    // Set before the text is looked at, so a malformed referrer counts as received too.
    StatusUtil::SetGetInstallReferrerInfo(true);
    const auto pieces = StringUtil::Split(trackerName, "&");
    // Without an & the whole text is the event's name.
    if (pieces.size() < 2) return AnalyticService::Instance().LogEvent(trackerName);
    if (pieces[1].empty()) return;
    // A repeated key, as in name&a,1|a,2, yields no parameters, and then nothing is logged.
    if (const auto parameters = ParseReferrerParameters(pieces[1])) {
        AnalyticService::Instance().LogEvent(pieces[0], *parameters);
    }
}

}  // namespace lantern
