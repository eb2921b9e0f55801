#pragma once

#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Playback.h"

namespace lantern {

/// Plays one of its clips at a time. What a clip has set stays when it ends or is stopped. Disabling stops it.
class Animation : public ClipPlayer {
public:
    /// Empty for the first clip.
    std::string defaultClip;
    bool playOnEnable = false;

    /// Starts from the beginning and shows the first pose at once. No name is the default clip; an unknown one is a
    /// fault. Returns the clip's length.
    float Play(std::string_view name = {});
    void Stop() { _playback.Stop(); }
    /// Back to the first pose of the clip played last, which goes on playing if it was.
    void Rewind() { _playback.Seek(0); }
    /// Stops, and shows a clip's pose at `seconds` without raising events.
    void Sample(std::string_view name, double seconds);

    bool IsPlaying() const { return _playback.IsPlaying(); }
    bool IsPlaying(std::string_view name) const;

    void Describe(Fields& fields) override;
    void CheckLayout() const override;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool Advance(double seconds) override;

private:
    const Clip* ClipOrDefault(std::string_view name) const;

    Playback _playback{*this};
};

}  // namespace lantern
