#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DrovSingleton.h"
#include "services/EventDic.h"
#include "services/remote/GFirebaseKey.h"

namespace lantern {

struct PushMessage;

/// Remote configuration and push messages. It sends `GEvent_Firebase_Init_Success` once it is ready and
/// `GEvent_Firebase_RemoteConfig_Fetched` once the run's one fetch has ended. Main thread only.
class FirebaseService : public DrovSingleton<FirebaseService> {
public:
    /// The announcement of a newer version.
    struct FirebaseUpdateInfo {
        std::string UpdateText;
        bool CanClose = false;
        std::string UpgdateVersion;
    };

    void InitSDK();
    bool IsInited() const { return _isInited; }
    bool IsFetchRemoteSuccess() const { return _isFetchRemoteSuccess; }

    /// Reads never fail: what is missing or unreadable has its in-app default, and an unknown key 0, false or "".
    int GetIntRemoteConfig(std::string_view key) const;
    bool GetBoolRemoteConfig(std::string_view key) const;
    float GetFloatRemoteConfig(std::string_view key) const;
    /// Gives any key's value as text.
    std::string GetStringRemoteConfig(std::string_view key) const;
    /// Every key that the service knows, for the developer pop-up.
    std::vector<std::string> RemoteConfigKeys() const;

    /// Nothing unless a readable announcement names a version above this one.
    std::optional<FirebaseUpdateInfo> UpdateCheck() const;
    /// No gift for returning players is configured.
    std::nullopt_t ReturnedGiftCheck() const { return std::nullopt; }

    void LogEvent(std::string_view eventName, const EventDic& eventDic);
    void SetUserProperty(std::string_view property, std::string_view value);
    void LogException(const std::exception& ex);
    /// The app-analytics instance id; "No" until it is known.
    std::string UserPseudoId() const;

    /// Calls back on a later frame, unless the request fails. The callback may capture only what lasts the run.
    void PushTokenAsync(std::function<void(const std::string& token)> callback);
    /// Opens the web address in "params" when "type" is 1.
    void HandlePushMsg(const EventDic& data);

private:
    void OnInitSuccess();
    void OnFetchEnded(bool succeeded);
    void ApplyExperiments() const;
    void OnMessageReceived(const PushMessage& message);

    bool _isInited = false;
    bool _isFetchRemoteSuccess = false;
};

}  // namespace lantern
