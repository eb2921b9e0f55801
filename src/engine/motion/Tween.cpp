/*
 * Implements the `Tween` handle, whose copies share one job. Settings and controls go through
 * `With`, which changes the job in place and returns a handle for chaining. A tween is scheduled
 * as soon as it is made from a job, yet first ticked in the next frame, so settings chained on at
 * once are in place by then. The calls that act on an owner or an id walk the scheduler's tween
 * list instead.
 */
#include "engine/motion/Tween.h"

#include <algorithm>

#include "engine/motion/ValueJob.h"

namespace lantern {
namespace {

/// Leaves out the tweens that `act` itself starts.
template <class Matches, class Act>
void ForEachTween(Matches matches, Act act) {
    const Scheduler::Jobs& jobs = Scheduler::Instance().JobsOf(Scheduler::Phase::Tweens);
    // Walks by index because `act` may start tweens, and growth would invalidate iterators.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        // The unchecked cast relies on this phase holding nothing but `TweenJob`s.
        auto& job = static_cast<TweenJob&>(*jobs[i]);
        if (matches(job)) std::invoke(act, job);
    }
}

auto Owned(const Owner& owner) {
    return [owner](const TweenJob& job) { return job.BelongsTo(owner); };
}

auto Named(std::string_view id) {
    // An empty id matches nothing; otherwise `KillAll("")` would end every tween without an id.
    // The view is not copied, so the predicate must not outlive the caller's text.
    return [id](const TweenJob& job) { return !id.empty() && job.id == id; };
}

/// An earlier callback may have ended an owner, so each one asks again.
void Listen(const TweenJob& job, Signal<>& signal, Action action) {
    if (!action) return;
    // Captures the job by reference because the signal belongs to it: a shared pointer here would
    // be a cycle that keeps the job alive.
    signal.Add(Owner::Run(), [&job, action = std::move(action)] {
        // Asks for the owners and not for `Alive`, so a job that is already marked as ended can
        // still report while its owners live.
        if (job.OwnersAlive()) action();
    });
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenJob> job) : _job(std::move(job)) {
    Scheduler::Instance().Add(Scheduler::Phase::Tweens, _job);
}

template <class Kind, class Change>
Tween Tween::With(Change change) const {
    // A callback may assign to, or destroy, the very handle that this call came through.
    Tween self = *this;
    // A handle without a job, a job of another kind or one that has ended is passed over silently.
    // `Ease` on a sequence, for instance, changes nothing, since its job is no `ValueJob`.
    if (auto* job = dynamic_cast<Kind*>(_job.get()); job && job->Alive()) std::invoke(change, *job);
    return self;
}

Tween Tween::Ease(lantern::Ease ease) const {
    return With<ValueJob>([&](ValueJob& job) { job.ease = ease; });
}

Tween Tween::Ease(std::function<float(float)> curve) const {
    return With<ValueJob>([&](ValueJob& job) { job.curve = std::move(curve); });
}

Tween Tween::Delay(double seconds) const {
    return With<TweenJob>([&](TweenJob& job) { job.delay = std::max(seconds, 0.0); });
}

Tween Tween::FromValue(Vec4 value) const {
    return With<ValueJob>([&](ValueJob& job) { job.SetFrom(value); });
}

Tween Tween::Relative() const {
    return With<ValueJob>([](ValueJob& job) { job.mode = ValueJob::Mode::Relative; });
}

Tween Tween::Additive() const {
    return With<ValueJob>([](ValueJob& job) { job.mode = ValueJob::Mode::Additive; });
}

Tween Tween::Loops(int count) const {
    // Any negative count means endless, and 0 becomes 1.
    return With<TweenJob>([&](TweenJob& job) { job.loops = count < 0 ? TweenJob::kEndless : std::max(count, 1); });
}

Tween Tween::Yoyo(int legs) const {
    const Tween self = With<TweenJob>([](TweenJob& job) { job.yoyo = true; });
    // An endless tween stays endless: `Forever().Yoyo(2)` ignores the 2, while on a finite tween
    // it sets two loops.
    return _job && _job->loops == TweenJob::kEndless ? self : Loops(legs);
}

Tween Tween::Forever() const {
    return Loops(TweenJob::kEndless);
}

Tween Tween::RealTime() const {
    return With<TweenJob>([](TweenJob& job) { job.realTime = true; });
}

Tween Tween::Keep() const {
    return With<TweenJob>([](TweenJob& job) { job.keep = true; });
}

Tween Tween::Id(std::string id) const {
    return With<TweenJob>([&](TweenJob& job) { job.id = std::move(id); });
}

Tween Tween::OwnedBy(Owner owner) const {
    return With<TweenJob>([&](TweenJob& job) { job.AddOwner(std::move(owner)); });
}

Tween Tween::OnStart(Action action) const {
    return With<TweenJob>([&](TweenJob& job) { Listen(job, job.started, std::move(action)); });
}

Tween Tween::OnUpdate(Action action) const {
    if (!action) return *this;
    return With<TweenJob>([&](TweenJob& job) {
        // Chains onto the earlier callback, which is moved into the new one before the assignment
        // replaces it, so callbacks run in the order they were added. The earlier one may end the
        // tween, so `Alive` is asked between the two.
        job.updated = [&job, earlier = std::move(job.updated), action = std::move(action)] {
            if (earlier) earlier();
            if (job.Alive()) action();
        };
    });
}

Tween Tween::OnComplete(Action action) const {
    return With<TweenJob>([&](TweenJob& job) { Listen(job, job.completed, std::move(action)); });
}

bool Tween::IsActive() const {
    return _job && _job->Alive();
}

bool Tween::IsPlaying() const {
    // `IsActive` comes first because it also rules out a null job.
    return IsActive() && !_job->paused && !_job->IsComplete();
}

double Tween::Duration() const {
    return _job ? _job->TotalSeconds() : 0;
}

Tween Tween::Pause() const {
    return With<TweenJob>([](TweenJob& job) { job.paused = true; });
}

void Tween::Play() const {
    With<TweenJob>([](TweenJob& job) { job.paused = false; });
}

void Tween::Rewind() const {
    Pause().With<TweenJob>([](TweenJob& job) { job.ReturnTo(0); });
}

void Tween::Restart() const {
    With<TweenJob>(&TweenJob::Restart);
}

void Tween::Complete() const {
    With<TweenJob>(&TweenJob::Complete);
}

void Tween::Kill(bool complete) const {
    With<TweenJob>([complete](TweenJob& job) {
        // Completing may run callbacks that end the tween themselves; ending it again only repeats
        // the mark.
        if (complete) job.Complete();
        job.End();
    });
}

void Tween::KillAll(const Owner& owner) {
    ForEachTween(Owned(owner), &TweenJob::End);
}

void Tween::KillAll(std::string_view id) {
    ForEachTween(Named(id), &TweenJob::End);
}

void Tween::CompleteAll(const Owner& owner) {
    ForEachTween(Owned(owner), &TweenJob::Complete);
}

void Tween::CompleteAll(std::string_view id) {
    ForEachTween(Named(id), &TweenJob::Complete);
}

Completion Tween::operator co_await() const {
    // The lambda shares ownership of the job, so it can still be asked after the scheduler has
    // dropped it.
    return {_job ? &_job->completed : nullptr, [job = _job] {
                // Completion is tested before life, since a tween that is both complete and ended
                // must count as done, not abandoned.
                if (!job || job->IsComplete()) return Awaitable::Progress::Done;
                return job->Alive() ? Awaitable::Progress::Pending : Awaitable::Progress::Abandoned;
            }};
}

}  // namespace lantern
