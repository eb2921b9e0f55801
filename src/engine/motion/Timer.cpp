/*
 * Runs delayed and repeating calls as jobs in the `Waits` phase. The public functions differ only
 * in clock, delay and repetition, and all end in `Start`. The scheduler shares ownership of the
 * job while the handle holds it weakly, so a kept handle does not prolong a timer's life.
 */
#include "engine/motion/Timer.h"

#include "engine/host/Clock.h"
#include "engine/motion/Scheduler.h"

namespace lantern {
namespace {

using TimeSource = double (*)();
enum class Repeat { Once, Forever };

class TimerJob final : public Job {
public:
    TimerJob(Owner owner, TimeSource now, double seconds, Repeat repeat, Action action)
        : Job(std::move(owner)),
          _now(now),
          _interval(seconds),
          _due(now() + seconds),
          _repeat(repeat),
          _action(std::move(action)) {}

private:
    void Tick() override {
        const double now = _now();
        if (now + kTimeTolerance < _due) return;
        // Ended before the action runs, so `IsActive` is already false inside it.
        if (_repeat == Repeat::Once) End();
        // Steps from the due time so that lateness does not add up: with an interval of 1, a call
        // due at 5 and made at 5.2 is followed by one due at 6. Made at 7.5, it would be followed
        // by one already past, so the next is due at 8.5.
        _due += _interval;
        // After a stall the missed calls are dropped rather than made in a burst.
        if (_due <= now) _due = now + _interval;
        // The result is ignored, so a repeating timer goes on after a call that failed.
        if (_action) Guarded(_action);
    }

    void Release() override { _action = nullptr; }

    TimeSource _now;
    double _interval;
    double _due;
    Repeat _repeat;
    Action _action;
};

Timer Start(Owner owner, TimeSource now, double seconds, Repeat repeat, Action action) {
    const auto job = std::make_shared<TimerJob>(std::move(owner), now, seconds, repeat, std::move(action));
    Scheduler::Instance().Add(Scheduler::Phase::Waits, job);
    return Timer(job);
}

}  // namespace

bool Timer::IsActive() const {
    const auto job = _job.lock();
    return job && job->Alive();
}

void Timer::Cancel() const {
    if (const auto job = _job.lock()) job->End();
}

Timer After(Owner owner, double seconds, Action action) {
    return Start(std::move(owner), Clock::Time, seconds, Repeat::Once, std::move(action));
}

Timer OnNextFrame(Owner owner, Action action) {
    // Zero is enough, because a job is first ticked in the frame after it began.
    return After(std::move(owner), 0, std::move(action));
}

Timer Every(Owner owner, double seconds, Action action) {
    return Start(std::move(owner), Clock::Time, seconds, Repeat::Forever, std::move(action));
}

Timer AfterRealTime(Owner owner, double seconds, Action action) {
    return Start(std::move(owner), Clock::RealTime, seconds, Repeat::Once, std::move(action));
}

Timer EveryRealTime(Owner owner, double seconds, Action action) {
    return Start(std::move(owner), Clock::RealTime, seconds, Repeat::Forever, std::move(action));
}

}  // namespace lantern
