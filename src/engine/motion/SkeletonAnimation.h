#pragma once

#include <map>

#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Playback.h"

namespace lantern {

/// Animates a figure whose bones are the objects below it and whose setup pose is their layout. Several clips can run
/// at once on numbered tracks, the higher over the lower. Disabling pauses it.
class SkeletonAnimation : public ClipPlayer {
public:
    /// What track 0 plays when the figure is first shown, unless code has chosen by then.
    std::string animation;
    bool loop = true;
    /// Seconds over which one clip gives way to the next.
    float mix = 0.15f;

    /// Bones that the track's previous clip moved, and this one does not, return to the setup pose.
    void SetAnimation(int track, std::string_view name, bool looping);
    void ClearTrack(int track);
    /// Empty when the track has no clip.
    std::string_view AnimationName(int track = 0) const;

    void Describe(Fields& fields) override;
    void CheckLayout() const override;

protected:
    void OnEnable() override;
    bool Advance(double seconds) override;

private:
    void Change(int track, const Clip* clip, bool looping);

    std::map<int, Playback> _tracks;
};

}  // namespace lantern
