/*
 * Stands between FirebaseService and the plugged-in clients: it holds back calls until the library
 * is ready, converts values both ways and turns the clients' answers into events. InitSDK asks
 * whether the library is available; if so, _isInit is set, the instance id is requested and the
 * success event goes out. InitDefaultValues then starts the fetch, and FetchComplete activates
 * what came before it reports success. Client callbacks go through Instance() and capture nothing,
 * so they depend on no caller's lifetime.
 */
#include "services/remote/FirebaseUtil.h"

#include <system_error>

#include "core/util/ParseText.h"
#include "services/Seam.h"
#include "services/analytics/AnalyticClients.h"
#include "services/remote/FirebaseConfig.h"

namespace lantern {
namespace {

/// App analytics knows whole numbers, doubles and texts. A 64-bit integer has always gone as text.
EventValue ToAppAnalytics(const EventValue& parameter) {
    // Tested by the exact type held, so an int is widened to 64 bits and stays a number, while a
    // value that is already 64 bits wide falls through to the text at the end.
    if (const int* number = std::get_if<int>(&parameter.value)) return std::int64_t{*number};
    if (const float* number = std::get_if<float>(&parameter.value)) return WidenAsWritten(*number);
    if (std::holds_alternative<double>(parameter.value)) return parameter;
    return parameter.ToString();
}

std::optional<bool> ParseSwitch(std::string_view text) {
    // Case and outer blanks do not count, so " Yes " is true. A word in neither list, such as "2",
    // gives nothing rather than false, which lets the caller fall back to the default.
    const std::string word = StringUtil::ToLower(StringUtil::Trim(text));
    if (word == "1" || word == "true" || word == "yes" || word == "on") return true;
    if (word == "0" || word == "false" || word == "no" || word == "off") return false;
    return std::nullopt;
}

template <class T>
std::optional<T> ReadAs(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ParseSwitch(text);
    } else if constexpr (std::is_same_v<T, int>) {
        const auto wide = ParseText<std::int64_t>(text);
        return wide ? std::optional(static_cast<int>(*wide)) : std::nullopt;
    } else {
        return ParseText<T>(text);
    }
}

struct Failure {
    explicit Failure(const std::exception& exception) : message(exception.what()) {
        // Only a std::system_error carries a number; other exceptions keep code 0.
        if (const auto* system = dynamic_cast<const std::system_error*>(&exception)) code = system->code().value();
    }

    std::string message;
    int code = 0;
};

std::optional<Failure> InnerFailure(const std::exception& exception) {
    try {
        // Does nothing when no exception is nested, and the function then ends with nullopt. It
        // goes one level deep: a cause inside the inner exception is not reported.
        std::rethrow_if_nested(exception);
    } catch (const std::exception& inner) {
        return Failure(inner);
    }
    return std::nullopt;
}

}  // namespace

template <class Client>
Client* FirebaseUtil::Ready() const {
    // Null also when no client is plugged in, so callers test one pointer for both cases.
    return _isInit ? Seam<Client>::Get() : nullptr;
}

void FirebaseUtil::InitSDK() {
    // Taken from the seam itself, because Ready() gives null until the check started here has
    // succeeded.
    AppAnalyticsClient* client = Seam<AppAnalyticsClient>::Get();
    if (client) client->CheckDependencies([](bool available) { Instance().OnDependenciesChecked(available); });
}

void FirebaseUtil::OnDependenciesChecked(bool available) {
    if (!available) return;
    // Must come before the next call and the event: InitUserPseudoId uses Ready() without a null
    // test, and listeners reach their clients through it too.
    _isInit = true;
    // Asked for first, so that the id is there for the reports that follow the fetch.
    InitUserPseudoId();
    FirebaseInitSuccessEvent.Emit();
}

void FirebaseUtil::InitUserPseudoId() {
    Ready<AppAnalyticsClient>()->RequestInstanceId([](const std::string& id) {
        Instance()._userPseudoId = id;
        if (CrashLogClient* crashLog = Seam<CrashLogClient>::Get()) crashLog->SetUserId(id);
    });
}

void FirebaseUtil::SetUserProperty(std::string_view property, std::string_view value) {
    if (auto* client = Ready<AppAnalyticsClient>()) client->SetUserProperty(property, value);
}

void FirebaseUtil::LogEvent(std::string_view eventName, const EventDic& eventDic) {
    auto* client = Ready<AppAnalyticsClient>();
    if (!client) return;
    EventDic parameters;
    for (const auto& [key, value] : eventDic) parameters.Set(key, ToAppAnalytics(value));
    client->LogEvent(eventName, parameters);
}

void FirebaseUtil::LogException(const std::exception& ex) {
    auto* client = Ready<CrashLogClient>();
    if (!client) return;
    const Failure outer(ex);
    const auto inner = InnerFailure(ex);
    // Two lines go ahead of the exception, the messages and then the codes. A plain exception
    // "load" around a system error "disk" with code 5 logs "load Inner:disk" and "0 Inner:5".
    client->Log(outer.message + (inner ? " Inner:" + inner->message : ""));
    client->Log(std::to_string(outer.code) + (inner ? " Inner:" + std::to_string(inner->code) : ""));
    client->RecordException(ex);
}

void FirebaseUtil::InitDefaultValues(const EventDic& defaultValueDic) {
    auto* client = Ready<RemoteConfigClient>();
    if (!client) return;
    client->SetDefaults(defaultValueDic);
    client->Fetch([](bool succeeded) { Instance().FetchComplete(succeeded); });
}

void FirebaseUtil::FetchComplete(bool succeeded) {
    if (!succeeded) return RemoteConfigFetchFailedEvent.Emit();
    // Fetched values are not active yet, so success is emitted from the activation's callback;
    // sent earlier, it would let listeners read the old values.
    Ready<RemoteConfigClient>()->Activate([] { Instance().RemoteConfigFetchSuccessEvent.Emit(); });
}

template <class T>
std::optional<T> FirebaseUtil::GetRemoteConfigValue(std::string_view key) const {
    const auto* client = Ready<RemoteConfigClient>();
    // Text that does not parse as T counts as missing: "abc" for ad_interval read as an int gives
    // the default 60. A string read accepts whatever text the client has, even an empty one.
    if (const auto text = client ? client->GetValue(key) : std::nullopt) {
        if (auto remote = ReadAs<T>(*text)) return remote;
    }
    const EventValue* fallback = FirebaseConfig::RemoteConfigDefaultDic().Find(key);
    return fallback ? ReadAs<T>(fallback->ToString()) : std::nullopt;
}

// The template's body is in this file, so other files can link only against the types listed here.
// A read as a further type needs its own line.
template std::optional<bool> FirebaseUtil::GetRemoteConfigValue(std::string_view) const;
template std::optional<int> FirebaseUtil::GetRemoteConfigValue(std::string_view) const;
template std::optional<std::int64_t> FirebaseUtil::GetRemoteConfigValue(std::string_view) const;
template std::optional<float> FirebaseUtil::GetRemoteConfigValue(std::string_view) const;
template std::optional<double> FirebaseUtil::GetRemoteConfigValue(std::string_view) const;
template std::optional<std::string> FirebaseUtil::GetRemoteConfigValue(std::string_view) const;

std::vector<std::string> FirebaseUtil::RemoteConfigKeys() const {
    const auto* client = Ready<RemoteConfigClient>();
    return client ? client->Keys() : std::vector<std::string>{};
}

void FirebaseUtil::InitFirebaseMessaging() {
    auto* client = Ready<PushClient>();
    if (!client) return;
    client->Listen([](const std::string& token) { Instance().OnTokenReceived(token); },
                   [](const PushMessage& message) { Instance().OnMessageReceived(message); });
}

void FirebaseUtil::PushTokenAsync(PushClient::TokenCallback callback) {
    // Does not go through Ready(), so a token can be requested before the library is ready.
    // Without a client the callback is dropped uncalled.
    if (PushClient* client = Seam<PushClient>::Get()) client->RequestToken(std::move(callback));
}

void FirebaseUtil::OnTokenReceived(const std::string& token) {
    if (!token.empty()) TokenReceivedSuccessEvent.Emit(token);
}

void FirebaseUtil::OnMessageReceived(const PushMessage& message) {
    MessageReceivedSuccessEvent.Emit(message);
}

}  // namespace lantern
