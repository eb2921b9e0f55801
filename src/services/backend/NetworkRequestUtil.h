#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
    /// Far above any session token, and far below the 8 KiB that common servers allow a request's header.
    static constexpr std::size_t kMaxTokenLength = 2048;

    /// Gives the stored token, registering first when there is none; empty when that fails.
    static void AccountToken(std::function<void(const std::string& token)> callback = {});
    /// One registration, which stores nothing. Gives nothing when there is no reply, or its token is not usable.
    static void RequestToken(std::function<void(const std::optional<std::string>& token)> callback);
    /// Whether a header can carry the token as it is, so that a server can know it again: at most `kMaxTokenLength`
    /// visible ASCII characters, without spaces. The empty token is usable and means none.
    static bool IsUsableToken(std::string_view token);
    /// The player's user id: the token's part before its first "_".
    static std::string UserIdOf(const std::string& token) { return token.substr(0, token.find('_')); }

    /// Tells the backend how to reach this installation with push messages.
    static void UploadUserExtInfo();
    /// Sends one event to the backend's event channel.
    static void LogEventToKelport(const std::string& eventName, const std::optional<EventDic>& eventDic);
};

}  // namespace lantern
