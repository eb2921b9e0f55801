#pragma once

#include <memory>

#include "engine/host/Signal.h"

namespace lantern {

class Job;

/// A handle for cancelling a delayed or repeating call. Dropping the handle does not cancel it.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Job> job) : _job(std::move(job)) {}

    /// Whether a call is still to come.
    bool IsActive() const;
    void Cancel() const;

private:
    std::weak_ptr<Job> _job;
};

/// Calls `action` after `seconds` of game time, in the next frame at the earliest, unless `owner` has ended by then.
Timer After(Owner owner, double seconds, Action action);
Timer OnNextFrame(Owner owner, Action action);
/// Calls `action` every `seconds`, without drift, first after one interval. It is called at most once a frame.
Timer Every(Owner owner, double seconds, Action action);

/// As above, whatever the time scale.
Timer AfterRealTime(Owner owner, double seconds, Action action);
Timer EveryRealTime(Owner owner, double seconds, Action action);

}  // namespace lantern
