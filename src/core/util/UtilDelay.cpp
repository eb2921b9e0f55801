// The real-time delays of `Util`.

#include <cmath>
#include <map>

#include "core/DrovMonoSingleton.h"
#include "core/util/Util.h"
#include "engine/host/Clock.h"
#include "engine/host/Dispatcher.h"

namespace lantern {
namespace {

/// Waits by looking at the clock once a frame.
class RealTimeDelays : public DrovMonoSingleton<RealTimeDelays> {
public:
    static void Add(double due, Owner owner, Action callback) {
        FindOrPlace("RealTimeDelays")._waiting.emplace(due, Delayed{std::move(owner), std::move(callback)});
    }

protected:
    void Update() override {
        // Entries lie in order of due time, so the loop can stop at the first that is not due.
        // Each is taken out of the map before its callback runs, and the owner is checked only
        // now, so one that has gone by this time silences its callback.
        while (!_waiting.empty() && _waiting.begin()->first <= Clock::RealTime()) {
            const Delayed delayed = std::move(_waiting.extract(_waiting.begin()).mapped());
            if (delayed.owner.Alive() && delayed.callback) Guarded(delayed.callback);
        }
    }

private:
    struct Delayed {
        Owner owner;
        Action callback;
    };

    std::multimap<double, Delayed> _waiting;
};

}  // namespace

DelayHandle Util::Delay(float seconds, Action callback, bool /*mainThreadCallback*/) {
    return Delay(Owner::Run(), seconds, std::move(callback));
}

DelayHandle Util::Delay(Owner owner, float seconds, Action callback) {
    const DelayHandle handle;
    const double wholeMilliseconds = seconds > 0 ? std::trunc(seconds * 1000) : 0;
    // Fixed at the call, so the time until the posted action runs counts towards the wait: 1.5
    // seconds asked for at 10.0 fall due at 11.5.
    const double due = Clock::RealTime() + wholeMilliseconds / 1000;
    Dispatcher::Instance().Post(owner, [handle, due, owner, callback = std::move(callback)] {
        // The handle is looked at only here; once the entry is added, only its owner can stop it.
        if (!handle.IsCancelled()) RealTimeDelays::Add(due, owner, callback);
    });
    return handle;
}

}  // namespace lantern
