#pragma once

#include "services/remote/RemoteClients.h"

namespace lantern {

/// Push messaging on a desktop: a stable token, and the messages that someone on this machine delivers.
class DesktopPush : public PushClient, public Lifetime {
public:
    void Listen(TokenCallback onToken, std::function<void(const PushMessage&)> onMessage) override;
    void RequestToken(TokenCallback callback) override;

    /// The message arrives on the next frame, or waits until the game listens.
    void Deliver(PushMessage message);

private:
    std::function<void(const PushMessage&)> _onMessage;
    std::vector<PushMessage> _waiting;
};

}  // namespace lantern
