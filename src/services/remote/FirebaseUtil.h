#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DrovSingleton.h"
#include "services/remote/RemoteClients.h"

namespace lantern {

/// Makes the calls on the app-analytics, remote-configuration, push and crash-log clients, and turns their answers
/// into five events. The game goes through `FirebaseService`.
class FirebaseUtil : public DrovSingleton<FirebaseUtil> {
public:
    Signal<> FirebaseInitSuccessEvent;
    /// The fetched values are active by now.
    Signal<> RemoteConfigFetchSuccessEvent;
    Signal<> RemoteConfigFetchFailedEvent;
    Signal<const PushMessage&> MessageReceivedSuccessEvent;
    Signal<const std::string&> TokenReceivedSuccessEvent;

    /// When the library turns out not to be available, nothing more happens in this run.
    void InitSDK();
    bool IsInit() const { return _isInit; }
    /// "No" until the instance id has arrived.
    const std::string& UserPseudoId() const { return _userPseudoId; }

    void SetUserProperty(std::string_view property, std::string_view value);
    void LogEvent(std::string_view eventName, const EventDic& eventDic);
    void LogException(const std::exception& ex);

    /// Hands over the defaults and starts the fetch.
    void InitDefaultValues(const EventDic& defaultValueDic);
    /// The remote value as a bool, int, std::int64_t, float, double or std::string. It is the in-app default before
    /// readiness and for a value that is no `T`; nothing when there is no default either.
    template <class T>
    std::optional<T> GetRemoteConfigValue(std::string_view key) const;
    std::vector<std::string> RemoteConfigKeys() const;

    void InitFirebaseMessaging();
    void PushTokenAsync(PushClient::TokenCallback callback);

private:
    void OnDependenciesChecked(bool available);
    void InitUserPseudoId();
    void FetchComplete(bool succeeded);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);
    /// Null before readiness.
    template <class Client>
    Client* Ready() const;

    bool _isInit = false;
    std::string _userPseudoId = "No";
};

}  // namespace lantern
