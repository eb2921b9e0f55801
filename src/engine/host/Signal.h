#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/host/Logger.h"
#include "engine/scene/Lifetime.h"

namespace lantern {

using Action = std::function<void()>;

/// Names one listener of a signal, for removing it before its owner ends.
enum class ListenerId : std::uint32_t { None };

/// A list of owned listeners, called in the order they were added. A listener may add and remove listeners, emit
/// again, or destroy the signal; one added during an emission first hears the next.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    /// The listener takes the signal's arguments, or none.
    template <class Listener>
    ListenerId Add(Owner owner, Listener listener) {
        if constexpr (std::is_invocable_v<Listener&, Args...>) {
            return Append(std::move(owner), std::move(listener));
        } else {
            return Append(std::move(owner), [listener = std::move(listener)](Args...) mutable { listener(); });
        }
    }

    void Remove(ListenerId id) {
        RemoveIf([id](const Slot& slot) { return slot.id == id; });
    }
    void RemoveAll(const Owner& owner) {
        RemoveIf([&owner](const Slot& slot) { return slot.owner == owner; });
    }
    void Clear() {
        RemoveIf([](const Slot&) { return true; });
    }

    void Emit(Args... args) const {
        const auto slots = _slots;
        for (const auto& slot : slots) {
            if (!slot->removed && slot->owner.Alive()) Guarded([&] { slot->call(args...); });
        }
    }

private:
    struct Slot {
        ListenerId id;
        Owner owner;
        std::function<void(Args...)> call;
        bool removed = false;
    };

    ListenerId Append(Owner owner, std::function<void(Args...)> call) {
        RemoveIf([](const Slot& slot) { return !slot.owner.Alive(); });
        const auto id = static_cast<ListenerId>(++_lastId);
        _slots.push_back(std::make_shared<Slot>(Slot{id, std::move(owner), std::move(call)}));
        return id;
    }

    void RemoveIf(const std::function<bool(const Slot&)>& matches) {
        std::erase_if(_slots, [&](const auto& slot) { return slot->removed = matches(*slot); });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    std::uint32_t _lastId = 0;
};

extern template class Signal<>;

}  // namespace lantern
