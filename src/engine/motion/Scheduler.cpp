/*
 * Runs jobs in two passes a frame: ticks through the phases, then a sweep that releases and drops
 * those no longer alive. Nothing is erased while ticking, so callbacks may add or end jobs without
 * shifting an index in use.
 */
#include "engine/motion/Scheduler.h"

#include <algorithm>

#include "engine/host/Clock.h"
#include "engine/host/Logger.h"
#include "engine/host/RunInstance.h"

namespace lantern {

Job::Job(Owner owner) {
    AddOwner(std::move(owner));
    BeginThisFrame();
}

bool Job::BelongsTo(const Owner& owner) const {
    return std::ranges::find(_owners, owner) != _owners.end();
}

bool Job::OwnersAlive() const {
    return std::ranges::all_of(_owners, &Owner::Alive);
}

void Job::BeginThisFrame() {
    _firstFrame = Clock::FrameCount() + 1;
}

Scheduler& Scheduler::Instance() {
    return RunInstance<Scheduler>();
}

void Scheduler::Add(Phase phase, std::shared_ptr<Job> job) {
    _phases[static_cast<std::size_t>(phase)].push_back(std::move(job));
}

void Scheduler::Update() {
    const std::int64_t frame = Clock::FrameCount();
    for (const Jobs& jobs : _phases) {
        // Jobs added to this phase meanwhile lie beyond `count`. Indexing anew each time matters
        // because growth may move the vector's storage.
        for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
            Job& job = *jobs[i];
            if (frame >= job._firstFrame && job.Alive() && !Guarded([&job] { job.Tick(); })) job.End();
        }
    }
    for (Jobs& jobs : _phases) Sweep(jobs);
}

void Scheduler::Clear() {
    // Releasing may add jobs, so one pass might not empty the lists.
    while (!std::ranges::all_of(_phases, &Jobs::empty)) {
        for (Jobs& jobs : _phases) {
            for (const auto& job : jobs) job->End();
            Sweep(jobs);
        }
    }
}

void Scheduler::Sweep(Jobs& jobs) {
    // Releasing runs destructors of captures and coroutine locals, and those may start new jobs.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        Job& job = *jobs[i];
        if (job.Alive()) continue;
        job.End();
        job.Release();
        job._released = true;
    }
    // Tests `_released`, not `Alive`, so a job that died during the loop is not erased before its
    // `Release`.
    std::erase_if(jobs, [](const auto& job) { return job->_released; });
}

}  // namespace lantern
