#pragma once

#include <string>

#include "engine/host/Signal.h"
#include "engine/motion/Scheduler.h"

namespace lantern {

/// The clockwork behind a `Tween`: delay, loops, callbacks and position in time. Subclasses show one loop.
class TweenJob : public Job {
public:
    static constexpr int kEndless = -1;

    TweenJob(Owner owner, double seconds);

    double delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool realTime = false;
    bool keep = false;
    bool paused = false;
    /// The sequence that it is a step of, which moves it in place of the scheduler and ends it before going itself.
    const TweenJob* sequence = nullptr;
    std::string id;
    Signal<> started;
    Signal<> completed;
    Action updated;

    bool OwnersAlive() const override { return Job::OwnersAlive() && (!sequence || sequence->OwnersAlive()); }
    double TotalSeconds() const;
    bool IsComplete() const { return _complete; }

    /// Moves forwards to `position`, which includes the delay, running callbacks.
    void AdvanceTo(double position);
    /// Moves backwards, silently. What lies after `position` will happen again.
    void ReturnTo(double position);
    void Complete();
    void Restart();

protected:
    /// Show the moment `time` of one loop, reached going forwards or backwards.
    virtual void Show(double time) = 0;
    virtual void ShowBackwards(double time) { Show(time); }
    void Release() override;

    /// A callback may kill, complete or rewind the tween; the move that called it must then stop.
    std::uint32_t CurrentMove() const { return _move; }
    bool Interrupted(std::uint32_t move) const { return move != _move || !Alive(); }

    double _seconds;

private:
    struct Place {
        std::int64_t loop;
        double time;
        bool atEnd;
    };

    void Tick() override;
    Place PlaceOf(double position) const;
    bool Reversed() const { return yoyo && _loop % 2 == 1; }
    void ShowInLoop(double time);
    void Finish();

    double _position = 0;
    std::int64_t _loop = 0;
    std::uint32_t _move = 0;
    bool _started = false;
    bool _complete = false;
};

}  // namespace lantern
