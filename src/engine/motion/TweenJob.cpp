/*
 * Moves a tween along its time line, first the delay and then the loops, and leaves the showing of
 * a moment to the subclass. Tick, unless a sequence moves the tween instead, feeds AdvanceTo,
 * which passes through each loop end on the way and runs the callbacks; ReturnTo goes back without
 * them. Both put a new number in _move, by which an outer move notices that a callback has moved
 * the tween.
 */
#include "engine/motion/TweenJob.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/host/Clock.h"

namespace lantern {

TweenJob::TweenJob(Owner owner, double seconds) : Job(std::move(owner)), _seconds(std::max(seconds, 0.0)) {}

double TweenJob::TotalSeconds() const {
    return loops == kEndless ? std::numeric_limits<double>::infinity() : delay + _seconds * loops;
}

void TweenJob::Tick() {
    if (!paused && !sequence) AdvanceTo(_position + (realTime ? Clock::UnscaledDeltaTime() : Clock::DeltaTime()));
}

TweenJob::Place TweenJob::PlaceOf(double position) const {
    if (position + kTimeTolerance >= TotalSeconds()) return {loops - 1, _seconds, true};
    if (_seconds <= 0) return {0, 0, false};
    // With a delay of 1 and loops of 2 seconds, position 4 gives time 3, which is loop 1 at second
    // 1.
    const double time = std::max(position - delay, 0.0);
    const auto loop = static_cast<std::int64_t>(time / _seconds);
    return {loop, time - static_cast<double>(loop) * _seconds, false};
}

void TweenJob::AdvanceTo(double position) {
    if (_complete || !Alive()) return;
    const std::uint32_t move = ++_move;
    _position = position;
    if (position + kTimeTolerance < delay) return;
    if (!std::exchange(_started, true)) started.Emit();

    const Place place = PlaceOf(position);
    // A long frame may pass several loop ends; each is shown in full before the next loop begins.
    while (!Interrupted(move) && _loop < place.loop) {
        ShowInLoop(_seconds);
        if (Interrupted(move)) return;
        ++_loop;
        if (!yoyo) ShowBackwards(0);
    }
    if (!Interrupted(move)) ShowInLoop(place.time);
    if (!Interrupted(move) && updated && !Guarded(updated)) End();
    if (!Interrupted(move) && place.atEnd) Finish();
}

void TweenJob::ShowInLoop(double time) {
    // A tween's own function that throws would do so again in every frame.
    if (!Guarded([&] { Reversed() ? ShowBackwards(_seconds - time) : Show(time); })) End();
}

void TweenJob::Finish() {
    _complete = true;
    if (!keep && !sequence) End();
    completed.Emit();
}

void TweenJob::ReturnTo(double position) {
    if (!Alive() || position > _position) return;
    ++_move;
    _position = std::max(position, 0.0);
    if (!_started) return;
    // At or before the end of the delay the tween counts as not started, so started is emitted
    // again.
    _started = position > delay;
    const Place place = _started ? PlaceOf(position) : Place{0, 0, false};
    _complete = _complete && place.atEnd;
    _loop = place.loop;
    ShowBackwards(Reversed() ? _seconds - place.time : place.time);
}

void TweenJob::Complete() {
    if (loops == kEndless) return;
    AdvanceTo(TotalSeconds());
}

void TweenJob::Restart() {
    ReturnTo(0);
    paused = false;
    BeginThisFrame();
}

void TweenJob::Release() {
    started.Clear();
    completed.Clear();
    updated = nullptr;
}

}  // namespace lantern
