/*
 * Passes jobs to worker threads and actions back to the thread that calls Drain, with one mutex
 * over both queues, the worker list and the job count. Workers start on demand and live until
 * Stop, which sets the flag, wakes them and joins them once the queue is empty.
 */
#include "engine/host/Dispatcher.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace lantern {

namespace {
constexpr std::size_t kMaxWorkers = 8;
}

struct Dispatcher::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<std::pair<Owner, Action>> posted;
    std::deque<Action> jobs;
    std::vector<std::thread> workers;
    std::size_t unfinishedJobs = 0;
    std::atomic<bool> stopping = false;
};

Dispatcher::Dispatcher() : _state(std::make_unique<State>()) {}

Dispatcher::~Dispatcher() {
    Stop();
}

void Dispatcher::Post(Owner owner, Action action) {
    const std::scoped_lock lock(_state->mutex);
    _state->posted.emplace_back(std::move(owner), std::move(action));
}

void Dispatcher::RunInBackground(Action job) {
    std::unique_lock lock(_state->mutex);
    if (_state->stopping) {
        lock.unlock();
        // The lock is released first, since the job may call back into the dispatcher and the
        // mutex is not recursive.
        Guarded(job);
        return;
    }
    _state->jobs.push_back(std::move(job));
    // Counts queued and running jobs. With two workers and two unfinished jobs, a third makes 3 >
    // 2 and starts another worker; at the limit it waits in the queue.
    const bool allBusy = ++_state->unfinishedJobs > _state->workers.size();
    if (allBusy && _state->workers.size() < kMaxWorkers) _state->workers.emplace_back([this] { Work(); });
    _state->wake.notify_one();
}

bool Dispatcher::Working() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->unfinishedJobs > 0;
}

bool Dispatcher::Busy() const {
    const std::scoped_lock lock(_state->mutex);
    // Actions that Drain has already taken no longer count, even while they run.
    return _state->unfinishedJobs > 0 || !_state->posted.empty();
}

bool Dispatcher::Stopping() const {
    return _state->stopping;
}

void Dispatcher::Drain() {
    std::unique_lock lock(_state->mutex);
    // Taking the whole list lets actions post again without deadlock; what they post waits for the
    // next Drain.
    const auto posted = std::exchange(_state->posted, {});
    lock.unlock();
    for (const auto& [owner, action] : posted) {
        // Checked just before each action, as an earlier one may have ended this owner.
        if (owner.Alive()) Guarded(action);
    }
}

void Dispatcher::Stop() {
    {
        const std::scoped_lock lock(_state->mutex);
        _state->stopping = true;
    }
    _state->wake.notify_all();
    // Joined without the lock, which workers need to finish their jobs.
    for (std::thread& worker : _state->workers) worker.join();
    _state->workers.clear();
}

void Dispatcher::Work() {
    std::unique_lock lock(_state->mutex);
    while (true) {
        _state->wake.wait(lock, [this] { return _state->stopping || !_state->jobs.empty(); });
        // Stopping alone does not end a worker; queued jobs are run first.
        if (_state->jobs.empty()) return;
        Action job = std::move(_state->jobs.front());
        _state->jobs.pop_front();
        lock.unlock();
        // The job is moved into a temporary, so its captures are destroyed before the lock is
        // retaken and the count falls.
        Guarded(std::exchange(job, nullptr));
        lock.lock();
        --_state->unfinishedJobs;
    }
}

}  // namespace lantern
