#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/EventDic.h"
#include "services/http/Reply.h"

namespace lantern {

/// The reply to a registration.
struct GetTokenResponseData : ResponseData {
    std::string token;

    void Read(const ReplyReader& reply) override { reply.Read("token", token); }
};

/// The requests to the game's own backend, which knows each installation by an account token. Callbacks run on the
/// main thread, on a later frame, also when the caller has gone: they capture by `Ref`.
class NetworkRequestUtil {
public:
    /// Gives the stored token, registering first when there is none; empty when that fails.
    static void AccountToken(std::function<void(const std::string& token)> callback = {});
    /// One registration, which stores nothing. Gives nothing when there is no reply.
    static void RequestToken(std::function<void(const std::optional<std::string>& token)> callback);
    /// The player's user id: the token's part before its first "_".
    static std::string UserIdOf(const std::string& token) { return token.substr(0, token.find('_')); }

    /// Tells the backend how to reach this installation with push messages.
    static void UploadUserExtInfo();
    /// Sends one event to the backend's event channel.
    static void LogEventToKelport(const std::string& eventName, const std::optional<EventDic>& eventDic);
};

}  // namespace lantern
