#pragma once

#include <string_view>

#include "core/sound/GSoundKey.h"
#include "engine/host/Signal.h"

namespace lantern {

/// The kinds of vibration, numbered as the native side has them.
enum class VibrateEffectType {
    DefaultAmplitude = -1,
    EffectClick = 0,
    EffectDoubleClick = 1,
    EffectTick = 2,
    EffectHeavyClick = 5,
};

/// The one way to sound, music and vibration. It applies the player's three switches, so that no caller tests them.
struct SoundUtil {
    static constexpr int LenovoAndroidDspBufferSize = 1024;

    static void PlaySound(std::string_view name);
    static void PlaySoundLoop(std::string_view name);
    static void ClearSoundByKey(std::string_view name);
    static void StopAllSound();

    /// Loops, and replaces what plays.
    static void PlayMusic(std::string_view name);
    static void StopMisic();
    static void PauseMusic();
    static void ResumeMusic();
    /// Fades the music from its present volume.
    static void SetMusicVolume(float endVolume, float seconds);

    static void Vibrate(int length, VibrateEffectType effect);
    /// Emitted for each vibration that the player allows; the native bridge listens.
    static Signal<int, VibrateEffectType>& Vibrating();

    /// Enlarges the audio buffer on the devices that crackle with the usual one.
    static void ApplyDeviceCompatibility();
};

}  // namespace lantern
