#pragma once

#include <memory>

#include "engine/host/RunInstance.h"
#include "engine/host/Signal.h"

namespace lantern {

/// Moves work between the main thread and a small pool of workers. Game state belongs to the main thread: a job takes
/// copies in and posts its result back.
class Dispatcher {
public:
    Dispatcher();
    ~Dispatcher();

    /// The engine makes it before any worker exists, so every thread may ask.
    static Dispatcher& Instance() { return RunInstance<Dispatcher>(); }

    /// From any thread: runs `action` on the main thread at the start of the next frame, if its owner is still there.
    void Post(Owner owner, Action action);
    /// From any thread: runs `job` on one of at most 8 workers. An exception ends only that job.
    void RunInBackground(Action job);

    /// Whether a job is queued or running.
    bool Working() const;
    /// The same, or whether an action is posted.
    bool Busy() const;
    /// Set at quit. A long job checks it and gives up.
    bool Stopping() const;

    /// Runs the actions posted so far.
    void Drain();
    /// Lets the queued jobs finish and joins the workers. Later jobs run in the call that asks for them.
    void Stop();

private:
    struct State;
    void Work();

    std::unique_ptr<State> _state;
};

}  // namespace lantern
