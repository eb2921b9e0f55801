/*
 * Runs a clip on a player's object by binding tracks to channels, moving a clock and writing the
 * pose of each moment before raising its events. `Start` binds and shows the first pose, then
 * `Advance` moves on from event to event. Setting a value or raising an event can call back into
 * `Start`, `Stop` or `Seek`; each of them changes `_run`, and the loops here compare it to notice
 * that their state has been replaced.
 */
#include "engine/motion/Playback.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/host/Clock.h"
#include "engine/motion/Channel.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Scheduler.h"
#include "engine/scene/SceneObject.h"

namespace lantern {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

void Playback::Start(const Clip* clip, Options options) {
    // Comes before `Seek`, because it records the present values to blend from, and the first pose
    // may overwrite them.
    Rebind(clip ? BindingsOf(*clip) : std::vector<Binding>(), options.restore);
    _clip = clip;
    _length = clip ? clip->LengthOn(_player->Object()) : 0;
    // A clip of no length cannot loop: `Advance` takes the length off at each round and would
    // never finish.
    _loop = options.loop && _length > kTimeTolerance;
    _blend = _blendLeft = options.blend;
    _playing = clip != nullptr;
    _hasEnded = !clip;
    _startFrame = Clock::FrameCount();
    if (IsBusy()) _player->KeepTicking();
    Seek(0);
}

/// Targets are looked up anew at each start, since code adds and removes children.
std::vector<Playback::Binding> Playback::BindingsOf(const Clip& clip) const {
    std::vector<Binding> bindings;
    for (const ClipTrack& track : clip.tracks) {
        SceneObject* target = track.TargetBelow(_player->Object());
        if (target && !track.stagger) bindings.push_back({_player->_channels->Open(track, *target), &track});
        if (!target || !track.stagger) continue;
        for (int i = 0, count = target->ChildCount(); i < count; ++i) {
            // With three children, 0.1 gives lags of 0, 0.1 and 0.2, and -0.1 gives 0.2, 0.1 and
            // 0.
            const double lag = std::abs(*track.stagger) * (*track.stagger < 0 ? count - 1 - i : i);
            bindings.push_back({_player->_channels->Open(track, target->Child(i)), &track, lag});
        }
    }
    return bindings;
}

void Playback::Rebind(std::vector<Binding> bindings, bool restore) {
    for (const Binding& old : _bindings) {
        const bool taken = std::ranges::find(bindings, old.channel, &Binding::channel) != bindings.end();
        // In front, so that the new clip has the last word where "scale" meets "scale.x".
        if (restore && !taken && old.channel->Alive()) bindings.insert(bindings.begin(), {old.channel});
    }
    for (Binding& binding : bindings) {
        // New users are added before old ones leave. In the other order, a channel in both sets
        // would fall to no users and then note a value from mid-motion as its rest.
        binding.channel->AddUser();
        binding.blendFrom = binding.channel->Get();
    }
    for (const Binding& old : _bindings) old.channel->RemoveUser();
    _bindings = std::move(bindings);
}

// Leaves the pose and the bindings as they are, so a later `Start` can still restore them.
void Playback::Stop() {
    ++_run;
    _playing = false;
    _blendLeft = 0;
}

void Playback::Seek(double time) {
    ++_run;
    _time = std::clamp(time, 0.0, _length);
    // Counted again from the first event, as the time may have moved back. An event at the very
    // time sought is still to be raised.
    _nextEvent = 0;
    while (NextEventTime() + kTimeTolerance < _time) ++_nextEvent;
    ShowPose();
}

void Playback::Advance(double seconds) {
    if (!IsBusy() || Clock::FrameCount() == _startFrame) return;
    _blendLeft = _blendLeft > seconds + kTimeTolerance ? _blendLeft - seconds : 0;
    // The clip has ended or there is none, but a blend is still under way.
    if (!_playing) {
        ShowPose();
        return;
    }
    // Each step ends at the target, the next event or the clip's end, whichever is first. In a
    // loop of length 1, going 0.5 on from 0.8 steps to 1, then starts over with a target of 0.3.
    for (double target = _time + seconds;;) {
        if (!StepTo(std::min({target, NextEventTime(), _length})) || !_playing) return;
        if (_time + kTimeTolerance >= _length) {
            target -= _length;
            _time = 0;
            _nextEvent = 0;
        }
        if (_time + kTimeTolerance >= target) return;
    }
}

bool Playback::StepTo(double time) {
    const std::uint32_t run = _run;
    // Held by reference because a handler may change `_clip` while the events of this clip are
    // still being raised.
    const Clip& clip = *_clip;
    const bool atEnd = time + kTimeTolerance >= _length;
    _time = atEnd ? _length : time;
    _hasEnded = _hasEnded || atEnd;
    // Settled before any event is raised, so that a handler sees the final state and a clip it
    // starts is not overwritten.
    _playing = _loop || !atEnd;

    // The events of one moment all happen, even when the first of them starts another clip.
    const std::size_t first = _nextEvent;
    while (NextEventTime() <= _time + kTimeTolerance) ++_nextEvent;
    const std::size_t last = _nextEvent;
    ShowPose();
    for (std::size_t i = first; i < last; ++i) _player->Raise(clip.events[i].name, clip.events[i].argument);
    return run == _run;
}

double Playback::NextEventTime() const {
    if (!_clip || _nextEvent >= _clip->events.size()) return kNever;
    // An event without a time falls on the length measured at the start.
    return _clip->events[_nextEvent].time.value_or(_length);
}

void Playback::ShowPose() {
    // Activating a target runs its components, which may stop this clip or start another.
    const std::uint32_t run = _run;
    // `_run` is compared before `_bindings` is touched again, since a new start replaces that
    // list.
    for (std::size_t i = 0; run == _run && i < _bindings.size(); ++i) Show(_bindings[i]);
    if (run == _run && _blendLeft <= 0) DropRestingChannels();
}

void Playback::Show(Binding& binding) const {
    Channel& channel = *binding.channel;
    if (!channel.Alive()) return;
    if (channel.Blends()) {
        const Vec4 value = binding.track ? binding.track->ValueAt(TimeOf(binding)) : channel.Rest();
        // Falls smoothly from 1 to 0: with 0.25 s left of 0.5 s, the value is halfway between the
        // old pose and the clip's.
        const float stay = _blendLeft > 0 ? Evaluate(Ease::Smooth, static_cast<float>(_blendLeft / _blend)) : 0;
        channel.Set(value + (binding.blendFrom - value) * stay);
    } else if (!binding.track) {
        if (_blendLeft <= 0) channel.Set(channel.Rest());
    } else if (const auto& key = binding.track->KeyAt(TimeOf(binding)); std::exchange(binding.shownKey, &key) != &key) {
        // Reached only when the key differs from the one shown last, so the same key is not set
        // again each frame.
        channel.SetKey(key);
    }
}

void Playback::DropRestingChannels() {
    std::erase_if(_bindings, [](const Binding& binding) {
        // These channels have just been set to their rest value. Giving them up lets the next
        // first user note the rest value afresh.
        if (!binding.track) binding.channel->RemoveUser();
        return !binding.track;
    });
}

double Playback::TimeOf(const Binding& binding) const {
    const double time = _time - binding.lag;
    // A child whose lag has not yet passed takes its phase from the end of the loop: with length
    // 2, time 0.2 and lag 0.5, -0.3 becomes 1.7.
    if (_loop) return time < 0 ? time - std::floor(time / _length) * _length : time;
    // A child that a stagger has made late still ends on its last key.
    return _time >= _length ? kNever : time;
}

}  // namespace lantern
