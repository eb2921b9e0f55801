#pragma once

// What the game needs of remote configuration, push messaging and the crash log; the app plugs them into their `Seam`.
// All are called on the main thread, and answer there on a later frame, never inside the call.

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Signal.h"
#include "services/EventDic.h"

namespace lantern {

/// Tuning values from a server. Activated values stay active, also in later runs, until others are activated.
class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;
    /// For the keys that the server does not send.
    virtual void SetDefaults(const EventDic& defaults) = 0;
    /// Always asks the server. What it brings is not yet active.
    virtual void Fetch(std::function<void(bool succeeded)> callback) = 0;
    /// Makes the fetched values the active ones.
    virtual void Activate(Action onComplete) = 0;
    /// The active value, else the default, as text; nothing for an unknown key.
    virtual std::optional<std::string> GetValue(std::string_view key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
};

struct PushMessage {
    /// The system shows a message that has a notification part itself.
    bool hasNotification = false;
    /// Texts only.
    EventDic data;
};

/// Messages that the backend pushes to this installation.
class PushClient {
public:
    using TokenCallback = std::function<void(const std::string& token)>;

    virtual ~PushClient() = default;
    virtual void Listen(TokenCallback onToken, std::function<void(const PushMessage&)> onMessage) = 0;
    /// A failed request calls nothing.
    virtual void RequestToken(TokenCallback callback) = 0;
};

/// Keeps what helps to explain a failure.
class CrashLogClient {
public:
    virtual ~CrashLogClient() = default;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Log(const std::string& line) = 0;
    virtual void RecordException(const std::exception& exception) = 0;
};

}  // namespace lantern
