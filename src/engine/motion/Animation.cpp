/*
 * Drives one Playback with clips looked up by name. Play starts it, Advance moves it on each tick
 * and Sample uses it to hold a single pose.
 */
#include "engine/motion/Animation.h"

#include "engine/motion/Clip.h"
#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(Animation);

const Clip* Animation::ClipOrDefault(std::string_view name) const {
    if (name.empty()) name = defaultClip;
    // Without any name the first clip serves; with no clips at all the empty name goes to
    // ExpectClip.
    return name.empty() && FirstClip() ? FirstClip() : ExpectClip(name);
}

float Animation::Play(std::string_view name) {
    const Clip* clip = ClipOrDefault(name);
    if (!clip) return 0;
    _playback.Start(clip, {.loop = clip->loop});
    return ClipLength(clip->name);
}

void Animation::Sample(std::string_view name, double seconds) {
    const Clip* clip = ClipOrDefault(name);
    if (!clip) return;
    _playback.Start(clip, {});
    // Stopped before the seek, so the pose at that time is shown but does not run on.
    _playback.Stop();
    _playback.Seek(seconds);
}

bool Animation::IsPlaying(std::string_view name) const {
    // Current is read only while something plays.
    return IsPlaying() && _playback.Current()->name == name;
}

void Animation::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    fields("default", defaultClip);
    fields("playOnEnable", playOnEnable);
}

void Animation::CheckLayout() const {
    ClipPlayer::CheckLayout();
    if (!defaultClip.empty()) RequireClip(defaultClip);
}

void Animation::OnEnable() {
    // A clip asked for while the object was hidden has been waiting for this.
    if (IsPlaying()) return KeepTicking();
    if (playOnEnable) Play();
}

bool Animation::Advance(double seconds) {
    _playback.Advance(seconds);
    return _playback.IsBusy();
}

}  // namespace lantern
