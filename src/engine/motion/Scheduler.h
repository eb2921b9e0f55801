#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Lifetime.h"

namespace lantern {

/// Frame times are floats, so thirty frames may add up to a hair under half a second. This much early is on time.
inline constexpr double kTimeTolerance = 1e-4;

/// Owned work that goes on over frames: a timer, a task, a tween or a playing clip.
///
/// Ending a job only marks it. What it holds is released between ticks, when none of its code can be on the stack,
/// which is why a callback may end anything, its own job included.
class Job {
public:
    explicit Job(Owner owner);
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    virtual ~Job() = default;

    /// The job ends with the first of its owners to end.
    void AddOwner(Owner owner) { _owners.push_back(std::move(owner)); }
    bool BelongsTo(const Owner& owner) const;
    virtual bool OwnersAlive() const;
    bool Alive() const { return !_ended && OwnersAlive(); }
    virtual void End() { _ended = true; }

protected:
    /// A job's time counts from the frame in which it began, so it is first ticked in the next.
    void BeginThisFrame();

private:
    friend class Scheduler;
    virtual void Tick() = 0;
    virtual void Release() {}

    std::vector<Owner> _owners;
    std::int64_t _firstFrame = 0;
    bool _ended = false;
    bool _released = false;
};

/// Ticks every job once a frame: phase by phase, and within a phase in the order they were started.
class Scheduler {
public:
    enum class Phase { Clips, Tweens, Waits };
    using Jobs = std::vector<std::shared_ptr<Job>>;

    static Scheduler& Instance();
    ~Scheduler() { Clear(); }

    void Add(Phase phase, std::shared_ptr<Job> job);
    /// Ended jobs included. While jobs run the list only grows, so walk it by index.
    const Jobs& JobsOf(Phase phase) const { return _phases[static_cast<std::size_t>(phase)]; }
    void Update();
    /// Ends and releases everything.
    void Clear();

private:
    static void Sweep(Jobs& jobs);

    std::array<Jobs, 3> _phases;
};

}  // namespace lantern
