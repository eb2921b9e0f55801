#pragma once

#include "engine/host/RunInstance.h"
#include "engine/host/Signal.h"

namespace lantern {

/// The typed, synchronous publish-subscribe bus. Main thread only.
class Bus {
public:
    /// The handler takes the message, or nothing. It is called until its owner ends.
    template <class Message, class Handler>
    static ListenerId Register(Owner owner, Handler handler) {
        return Channel<Message>().Add(std::move(owner), std::move(handler));
    }

    template <class Message>
    static void UnRegister(ListenerId id) {
        Channel<Message>().Remove(id);
    }
    template <class Message>
    static void UnRegister(const Owner& owner) {
        Channel<Message>().RemoveAll(owner);
    }

    /// Every handler has run when this returns.
    template <class Message>
    static void Send(const Message& message = {}) {
        Channel<Message>().Emit(message);
    }

private:
    template <class Message>
    static Signal<const Message&>& Channel() {
        return RunInstance<Signal<const Message&>>();
    }
};

}  // namespace lantern
