#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

#include "engine/host/Signal.h"

namespace lantern {

class Completion;
class TaskJob;

/// A coroutine on the frame loop. It starts when called and needs no handle to go on; another task may await it.
///
/// Its owner is its `Owner` parameter if it has one, else `*this`. Once the owner has ended it never resumes, and a
/// task that awaits it is dropped with it. The same goes for one that throws, which is logged.
/// Take parameters by value: a reference or a view dangles after the first `co_await`, as do a lambda's captures.
class Task {
public:
    class promise_type;

    /// A task that is already done.
    Task() = default;

    bool IsRunning() const;
    /// Whether it ran to its end.
    bool IsDone() const;
    void Cancel() const;

    Completion operator co_await() const;

private:
    explicit Task(std::shared_ptr<TaskJob> job) : _job(std::move(job)) {}

    std::shared_ptr<TaskJob> _job;
};

class Task::promise_type {
public:
    template <class... Args>
    explicit promise_type(const Args&... args) {
        Open(OwnerAmong(args...));
    }

    Task get_return_object() const { return Task(_job); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void() const;
    void unhandled_exception() const;

private:
    friend class Awaitable;

    template <class First = void*, class... Rest>
    static Owner OwnerAmong(const First& first = {}, const Rest&... rest) {
        if constexpr ((std::is_same_v<Rest, Owner> || ...)) {
            return OwnerAmong(rest...);
        } else {
            static_assert(std::is_same_v<First, Owner> || std::is_base_of_v<Lifetime, First>,
                          "a Task is a member of a Lifetime or takes an Owner parameter");
            return first;
        }
    }

    void Open(Owner owner);

    std::shared_ptr<TaskJob> _job;
};

/// What a task can wait for. It is asked when the wait begins and then once a frame.
class Awaitable {
public:
    enum class Progress { Pending, Done, Abandoned };

    virtual ~Awaitable() = default;
    virtual Progress Poll() = 0;

    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<Task::promise_type> coroutine);
    void await_resume() { _task = nullptr; }

protected:
    /// Polls now rather than at the next frame. The task may resume, and destroy this object, before it returns.
    void Wake() const;

private:
    TaskJob* _task = nullptr;
};

/// `co_await Delay(0.5)` waits in game time, and at least until the next frame.
class [[nodiscard]] Delay : public Awaitable {
public:
    explicit Delay(double seconds);
    Progress Poll() final;

protected:
    Delay(double seconds, double (*now)());

private:
    double (*_now)();
    double _due;
    std::int64_t _frame;
};

/// A delay that ignores the time scale.
struct [[nodiscard]] DelayRealTime : Delay {
    explicit DelayRealTime(double seconds);
};

struct [[nodiscard]] NextFrame : Delay {
    NextFrame() : Delay(0) {}
};

/// Goes on at once when the condition already holds.
class [[nodiscard]] WaitUntil : public Awaitable {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    Progress Poll() final { return _condition() ? Progress::Done : Progress::Pending; }

private:
    std::function<bool()> _condition;
};

/// The wait for a task or a tween, which resumes at the moment `completed` is emitted.
class Completion : public Awaitable {
public:
    Completion(Signal<>* completed, std::function<Progress()> progress);
    Progress Poll() final { return _progress(); }

private:
    std::function<Progress()> _progress;
    Lifetime _listening;
};

/// The wait for a signal's next emission. It yields nothing, the one argument, or a tuple of several.
template <class... Args>
class Emission : public Awaitable {
public:
    explicit Emission(Signal<Args...>& signal) {
        const auto token = std::make_shared<bool>();
        _signalHoldsListener = token;
        signal.Add(_listening, [this, token](Args... args) {
            _listening.EndOwnedWork();
            _arguments.emplace(args...);
            Wake();
        });
    }

    Progress Poll() final {
        if (_arguments) return Progress::Done;
        return _signalHoldsListener.expired() ? Progress::Abandoned : Progress::Pending;
    }

    auto await_resume() {
        Awaitable::await_resume();
        if constexpr (sizeof...(Args) == 1) return std::get<0>(std::move(*_arguments));
        if constexpr (sizeof...(Args) > 1) return std::move(*_arguments);
    }

private:
    std::optional<std::tuple<std::decay_t<Args>...>> _arguments;
    std::weak_ptr<bool> _signalHoldsListener;
    Lifetime _listening;
};

template <class... Args>
Emission<Args...> operator co_await(Signal<Args...>& signal) {
    return Emission<Args...>(signal);
}

}  // namespace lantern
