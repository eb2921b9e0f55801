/*
 * Connects coroutines to the scheduler. A task runs on its caller's stack until it first suspends,
 * and only then does its job join the `Waits` phase. From there the job polls the current
 * awaitable and resumes the frame once that is done, in its regular tick or earlier through
 * `Wake`. Task handles share the job, not the frame, so they can still ask about a coroutine whose
 * frame is gone.
 */
#include "engine/motion/Task.h"

#include <utility>

#include "engine/host/Clock.h"
#include "engine/motion/Scheduler.h"

namespace lantern {

using Progress = Awaitable::Progress;

/// Holds a task's frame while it is suspended. A running coroutine holds itself, and frees itself at its end.
class TaskJob final : public Job {
public:
    using Job::Job;

    bool done = false;
    Signal<> completed;

    /// Returns whether this is the first time.
    bool Suspend(std::coroutine_handle<> frame, Awaitable& awaited) {
        _frame = frame;
        _awaited = &awaited;
        return !std::exchange(_everSuspended, true);
    }

    void Tick() override {
        // `_frame` is null while the coroutine runs, so a wake-up from inside it does nothing.
        if (!_frame || !Alive()) return;
        const Progress progress = _awaited->Poll();
        if (progress == Progress::Abandoned) End();
        // `Poll` may run code that ends the job, hence the second look at `Alive`.
        if (progress != Progress::Done || !Alive()) return;
        // Cleared before resuming, because the coroutine may suspend again and store a new handle,
        // or free its frame.
        std::exchange(_frame, nullptr).resume();
        if (done) completed.Emit();
    }

private:
    void Release() override {
        if (_frame) std::exchange(_frame, nullptr).destroy();
    }

    std::coroutine_handle<> _frame;
    Awaitable* _awaited = nullptr;
    bool _everSuspended = false;
};

bool Task::IsRunning() const {
    return _job && _job->Alive();
}

bool Task::IsDone() const {
    return !_job || _job->done;
}

void Task::Cancel() const {
    if (_job) _job->End();
}

Completion Task::operator co_await() const {
    return {_job ? &_job->completed : nullptr, [task = *this] {
                // Asked first, since a finished task has also ended and would otherwise count as
                // abandoned.
                if (task.IsDone()) return Progress::Done;
                return task.IsRunning() ? Progress::Pending : Progress::Abandoned;
            }};
}

void Task::promise_type::Open(Owner owner) {
    _job = std::make_shared<TaskJob>(std::move(owner));
}

void Task::promise_type::return_void() const {
    _job->done = true;
    _job->End();
}

void Task::promise_type::unhandled_exception() const {
    // `done` stays false, so a task awaiting this one sees `Abandoned`.
    _job->End();
    Logger::FaultFromCurrentException();
}

bool Awaitable::await_suspend(std::coroutine_handle<Task::promise_type> coroutine) {
    const std::shared_ptr<TaskJob>& job = coroutine.promise()._job;
    // Returning false goes on without suspending. If the job has ended, the coroutine suspends
    // instead, and a sweep destroys its frame.
    if (job->Alive() && Poll() == Progress::Done) return false;
    _task = job.get();
    if (job->Suspend(coroutine, *this)) Scheduler::Instance().Add(Scheduler::Phase::Waits, job);
    return true;
}

void Awaitable::Wake() const {
    if (_task) _task->Tick();
}

Delay::Delay(double seconds) : Delay(seconds, Clock::Time) {}

Delay::Delay(double seconds, double (*now)()) : _now(now), _due(now() + seconds), _frame(Clock::FrameCount()) {}

Progress Delay::Poll() {
    // The frame test makes `Delay(0)` wait for the next frame, although its due time has already
    // come.
    return Clock::FrameCount() > _frame && _now() + kTimeTolerance >= _due ? Progress::Done : Progress::Pending;
}

DelayRealTime::DelayRealTime(double seconds) : Delay(seconds, Clock::RealTime) {}

Completion::Completion(Signal<>* completed, std::function<Progress()> progress) : _progress(std::move(progress)) {
    if (completed) completed->Add(_listening, [this] { Wake(); });
}

}  // namespace lantern
