#include "services/backend/NetWorkParam.h"

#include <fmt/format.h>

#include "core/language/LanguageService.h"
#include "core/status/StatusUtil.h"
#include "core/util/Json.h"
#include "core/util/StringUtil.h"
#include "core/util/Util.h"
#include "engine/host/Application.h"
#include "engine/host/Clock.h"
#include "engine/host/Device.h"
#include "services/PlayerFacts.h"
#include "services/analytics/AnalyticService.h"
#include "services/backend/NetworkRequestUtil.h"
#include "services/http/NetworkUtil.h"
#include "services/native/MobileService.h"
#include "services/native/PlatformUtil.h"
#include "services/remote/FirebaseService.h"

namespace lantern {
namespace {

using Json = OrderedJson;

std::string ProgressText() {
    return fmt::format("coins_left:{};highest_level:{};userId:{};", StatusUtil::Coin(),
                       StatusUtil::HighestClassicLevelIndex(),
                       NetworkRequestUtil::UserIdOf(StatusUtil::AccountToken()));
}

std::string LoginDaysText() {
    return fmt::format("continuous_login_days:{};max_continuous_login_days:{};lt_login_days:{}",
                       StatusUtil::ContinuousLaunchDay(), StatusUtil::MaxContinuousLaunchDay(),
                       StatusUtil::LaunchDay());
}

}  // namespace

NameValues NetWorkParam::KelportRequestHeader() {
    return {{"X-CLIENT", fmt::format("android/{}", Application::kVersion)}};
}

void NetWorkParam::KelportAccountTokenRequestHeader(std::function<void(const NameValues&)> callback) {
    NetworkRequestUtil::AccountToken([callback = std::move(callback)](const std::string& token) {
        NameValues headers = KelportRequestHeader();
        headers.emplace_back("X-KXW-SESSION-TOKEN", token);
        headers.emplace_back("X-COUNTRY", PlatformUtil::GetCurrentCountry());
        callback(headers);
    });
}

NameValues NetWorkParam::Header() {
    const MobileService& mobile = MobileService::Instance();
    return {{"h-os", "Android"},
            {"h-client", fmt::format("Android/{}", Application::kVersion)},
            {"h-adjust-adid", AnalyticService::Instance().AdjustADID()},
            {"h-apple-push-token", mobile.DeviceToken},
            {"h-idfv", mobile.IDFV},
            {"h-gps-adid", mobile.GoogleAdId},
            {"h-android-id", mobile.UUID}};
}

std::string NetWorkParam::FeedBackParam(const std::string& email, const std::string& text,
                                        const std::vector<std::string>& links, const EventDic& extra) {
    const Device& device = Device::Current();
    // Off by the zone's offset, but it is the number that the service has always been given.
    const std::int64_t time = ConvertDateTimeToLong(Clock::UtcNow());
    return WriteJson({
        {"content", Json::array({{{"title", "1"}, {"answer", Json::array({text})}}})},
        {"appversion", Application::kVersion},
        {"installversion", StatusUtil::InstallVersion()},
        {"device", device.model},
        {"sysversion", device.operatingSystem.substr(0, device.operatingSystem.find('/'))},
        {"networktype", device.networkReachable ? "WIFI" : "NoNet"},
        {"email", email},
        {"uid", FirebaseService::Instance().UserPseudoId()},
        {"language", StringUtil::ToUpper(LanguageService::Instance().GLanguageToLanguageStr())},
        {"country", PlatformUtil::GetCurrentCountry()},
        {"time", time},
        {"package", Application::kIdentifier},
        {"subscribe", 0},
        {"shield_ad", 0},
        {"other_infor", extra.ToJsonText()},
        {"signature", Util::CalculateMD5Hash(std::to_string(time) + NetworkUtil::MD5Key())},
        {"value", fmt::format("subscribe:0;lt_ad_value:{};", PlayerFacts::Instance().lifetimeAdValue())},
        {"status", ProgressText()},
        {"time_user", LoginDaysText()},
        {"url", fmt::format("{}", fmt::join(links, ";"))},
    });
}

std::int64_t NetWorkParam::ConvertDateTimeToLong(DateTime time) {
    return (time - Clock::ToLocal(DateTime::UnixEpoch())).ticks / TimeSpan::kTicksPerSecond;
}

}  // namespace lantern
