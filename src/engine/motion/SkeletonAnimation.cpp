/*
 * Plays clips on numbered tracks, each with its own `Playback` in a map ordered by number. Setting
 * and clearing a track both end in `Change`, and `Advance` goes through the tracks from lowest to
 * highest.
 */
#include "engine/motion/SkeletonAnimation.h"

#include "engine/motion/Clip.h"
#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::SetAnimation(int track, std::string_view name, bool looping) {
    if (const Clip* clip = ExpectClip(name)) Change(track, clip, looping);
}

void SkeletonAnimation::ClearTrack(int track) {
    Change(track, nullptr, false);
}

void SkeletonAnimation::Change(int track, const Clip* clip, bool looping) {
    // Builds a playback only for a new number; a known track keeps its own, so its current clip
    // can be blended from.
    Playback& playback = _tracks.try_emplace(track, *this).first->second;
    // With no current clip, or while disabled, there is nothing to mix from, so the blend is 0.
    const bool mixes = playback.Current() && IsActiveAndEnabled();
    playback.Start(clip, {.loop = looping, .restore = true, .blend = mixes ? mix : 0});
}

std::string_view SkeletonAnimation::AnimationName(int track) const {
    const auto found = _tracks.find(track);
    const Clip* clip = found == _tracks.end() ? nullptr : found->second.Current();
    return clip ? clip->name : std::string_view();
}

void SkeletonAnimation::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    fields("animation", animation);
    fields("loop", loop);
    fields("mix", mix);
}

void SkeletonAnimation::CheckLayout() const {
    ClipPlayer::CheckLayout();
    if (!animation.empty()) RequireClip(animation);
}

void SkeletonAnimation::OnEnable() {
    // A cleared track 0 keeps its map entry, so enabling again does not bring the default back.
    if (!_tracks.contains(0) && !animation.empty()) SetAnimation(0, animation, loop);
    KeepTicking();
}

bool SkeletonAnimation::Advance(double seconds) {
    bool busy = false;
    for (auto& [track, playback] : _tracks) {
        playback.Advance(seconds);
        busy = busy || playback.IsBusy();
    }
    return busy;
}

}  // namespace lantern
