#include "services/backend/NetworkRequestUtil.h"

#include <algorithm>

#include "core/language/LanguageService.h"
#include "core/status/StatusUtil.h"
#include "core/util/Json.h"
#include "core/util/Util.h"
#include "engine/host/Application.h"
#include "engine/host/Clock.h"
#include "engine/host/Dispatcher.h"
#include "services/backend/NetWorkParam.h"
#include "services/http/NetworkUtil.h"
#include "services/native/MobileService.h"
#include "services/remote/FirebaseService.h"

namespace lantern {
namespace {

using Json = OrderedJson;

constexpr const char* kRegisterPath = "/api/user/register";
constexpr const char* kExtInfoPath = "/api/user/extInfo";
constexpr const char* kEventPath = "/api/event";

void PostWithAccount(const char* path, const Json& record) {
    NetWorkParam::KelportAccountTokenRequestHeader([path, body = JsonBody(record)](const NameValues& headers) {
        NetworkUtil::SendPostRequest(NetworkUtil::requestKelportHead() + path, body, headers, {});
    });
}

/// Registrations can overlap. The first token stays, because it may have been handed out already.
void KeepFirstToken(const std::string& token) {
    if (!token.empty() && StatusUtil::AccountToken().empty()) StatusUtil::SetAccountToken(token);
}

}  // namespace

void NetworkRequestUtil::AccountToken(std::function<void(const std::string&)> callback) {
    const auto answer = [callback = std::move(callback)] {
        if (callback) callback(StatusUtil::AccountToken());
    };
    Dispatcher::Instance().Post(Owner::Run(), [answer] {
        // One that an older version kept would spoil every request for good: it is replaced.
        if (!IsUsableToken(StatusUtil::AccountToken())) StatusUtil::SetAccountToken("");
        if (!StatusUtil::AccountToken().empty()) return answer();
        RequestToken([answer](const std::optional<std::string>& token) {
            KeepFirstToken(token.value_or(""));
            answer();
        });
    });
}

void NetworkRequestUtil::RequestToken(std::function<void(const std::optional<std::string>&)> callback) {
    NetworkUtil::SendPostRequest<GetTokenResponseData>(
        NetworkUtil::requestKelportHead() + kRegisterPath,
        FormBody{{{"package_name", std::string(Application::kIdentifier)}}}, NetWorkParam::KelportRequestHeader(),
        [callback = std::move(callback)](const GetTokenResponseData* reply) {
            if (reply && !IsUsableToken(reply->token)) {
                Logger::Warning("[NetworkRequestUtil] A token of {} characters is not taken", reply->token.size());
                return callback(std::nullopt);
            }
            callback(reply ? std::optional(reply->token) : std::nullopt);
        });
}

bool NetworkRequestUtil::IsUsableToken(std::string_view token) {
    const auto visible = [](unsigned char character) { return character > ' ' && character < 0x7f; };
    return token.size() <= kMaxTokenLength && std::ranges::all_of(token, visible);
}

void NetworkRequestUtil::UploadUserExtInfo() {
    FirebaseService::Instance().PushTokenAsync([](const std::string& pushToken) {
        PostWithAccount(kExtInfoPath, {{"apple_push_token", "test"},
                                       {"firebase_push_token", pushToken},
                                       {"firebase_id", FirebaseService::Instance().UserPseudoId()},
                                       {"timezone", Clock::TimeZone()},
                                       {"language", LanguageService::Instance().AnalyticGLanguageToLanguageStr()}});
    });
}

void NetworkRequestUtil::LogEventToKelport(const std::string& eventName, const std::optional<EventDic>& eventDic) {
    const std::int64_t now = Util::Timestamp1970Utc();
    const Json event{{"createdAt", now},
                     {"eventType", eventName},
                     {"cliVer", Application::kVersion},
                     {"params", eventDic ? eventDic->ToJson() : Json()}};
    PostWithAccount(
        kEventPath,
        {{"uuid", MobileService::Instance().UUID}, {"clientTimestamp", now}, {"events", Json::array({event})}});
}

}  // namespace lantern
