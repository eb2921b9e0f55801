/*
 * Hands out a push token and passes messages to the game's handler, both through the dispatcher.
 * Messages delivered before `Listen` wait in `_waiting`.
 */
#include "desktop/services/DesktopPush.h"

#include <utility>

#include "desktop/services/DeviceIdentity.h"
#include "engine/host/Dispatcher.h"

namespace lantern {

void DesktopPush::Listen(TokenCallback onToken, std::function<void(const PushMessage&)> onMessage) {
    // Must come before the loop below, or `Deliver` would put each message back among the waiting
    // ones.
    _onMessage = std::move(onMessage);
    RequestToken(std::move(onToken));
    // `exchange` empties the list first, so a second `Listen` does not repeat old messages.
    for (PushMessage& message : std::exchange(_waiting, {})) Deliver(std::move(message));
}

void DesktopPush::RequestToken(TokenCallback callback) {
    Dispatcher::Instance().Post(
        this, [callback = std::move(callback)] { callback(DeviceIdentity::Instance().IdFor("push")); });
}

void DesktopPush::Deliver(PushMessage message) {
    if (!_onMessage) return _waiting.push_back(std::move(message));
    Dispatcher::Instance().Post(this, [this, message = std::move(message)] { _onMessage(message); });
}

}  // namespace lantern
