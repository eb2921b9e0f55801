#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Geometry.h"

namespace lantern {

class Channel;
class ClipPlayer;
struct Clip;
struct ClipTrack;

/// One clip at a time running on a player: its clock, its pose and its events.
class Playback {
public:
    struct Options {
        bool loop = false;
        /// Returns what the previous clip drove, and this one does not, to the values from before.
        bool restore = false;
        /// Seconds over which the present pose gives way to the clip's.
        double blend = 0;
    };

    explicit Playback(ClipPlayer& player) : _player(&player) {}

    /// Shows the first pose at once; time and events begin with the next frame. No clip is an empty one.
    void Start(const Clip* clip, Options options);
    void Stop();
    /// Shows the pose at `time`, and goes on from there without the events before it.
    void Seek(double time);
    /// Raises each event on the way, with the pose of its moment.
    void Advance(double seconds);

    const Clip* Current() const { return _clip; }
    bool IsPlaying() const { return _playing; }
    /// Whether it still has something to do in the frames to come.
    bool IsBusy() const { return _playing || _blendLeft > 0; }
    /// Whether the clip has reached its end at least once.
    bool HasEnded() const { return _hasEnded; }

private:
    struct Binding {
        std::shared_ptr<Channel> channel;
        /// None for a channel on its way back to rest.
        const ClipTrack* track = nullptr;
        double lag = 0;
        Vec4 blendFrom{0};
        const void* shownKey = nullptr;
    };

    std::vector<Binding> BindingsOf(const Clip& clip) const;
    void Rebind(std::vector<Binding> bindings, bool restore);
    /// Returns false when an event's handler has stopped or replaced the clip.
    bool StepTo(double time);
    void ShowPose();
    void Show(Binding& binding) const;
    void DropRestingChannels();
    double TimeOf(const Binding& binding) const;
    double NextEventTime() const;

    ClipPlayer* _player;
    const Clip* _clip = nullptr;
    std::vector<Binding> _bindings;
    double _length = 0;
    double _time = 0;
    double _blend = 0;
    double _blendLeft = 0;
    std::size_t _nextEvent = 0;
    std::int64_t _startFrame = 0;
    std::uint32_t _run = 0;
    bool _loop = false;
    bool _playing = false;
    bool _hasEnded = false;
};

}  // namespace lantern
