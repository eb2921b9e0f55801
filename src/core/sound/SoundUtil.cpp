/*
 * Passes requests on to `Audio` or to the vibration signal after testing the player's switch for
 * that kind. The switches are read at each call, so a change takes effect with the next request.
 * Stopping everything, and stopping, pausing or resuming the music, goes through without a test.
 */
#include "core/sound/SoundUtil.h"

#include "core/status/StatusUtil.h"
#include "core/util/StringUtil.h"
#include "engine/audio/Audio.h"
#include "engine/host/Device.h"
#include "engine/motion/Tween.h"

namespace lantern {

void SoundUtil::PlaySound(std::string_view name) {
    if (StatusUtil::SoundOn()) Audio::Instance().PlaySound(name);
}

void SoundUtil::PlaySoundLoop(std::string_view name) {
    if (StatusUtil::SoundOn()) Audio::Instance().PlaySound(name, /*loop=*/true);
}

void SoundUtil::ClearSoundByKey(std::string_view name) {
    if (StatusUtil::SoundOn()) Audio::Instance().StopSound(name);
}

void SoundUtil::StopAllSound() {
    Audio::Instance().StopAllSounds();
}

void SoundUtil::PlayMusic(std::string_view name) {
    if (StatusUtil::MusicOn()) Audio::Instance().PlayMusic(name);
}

void SoundUtil::StopMisic() {
    Audio::Instance().StopMusic();
}

void SoundUtil::PauseMusic() {
    Audio::Instance().PauseMusic();
}

void SoundUtil::ResumeMusic() {
    Audio::Instance().ResumeMusic();
}

void SoundUtil::SetMusicVolume(float endVolume, float seconds) {
    if (!StatusUtil::MusicOn()) return;
    // The run owns the fade, so it goes on when the panel that asked for it closes.
    Tween::Value(Owner::Run(), Audio::Instance().MusicVolume(), endVolume, seconds,
                 [](float volume) { Audio::Instance().SetMusicVolume(volume); });
}

void SoundUtil::Vibrate(int length, VibrateEffectType effect) {
    if (StatusUtil::VibrateOn()) Vibrating().Emit(length, effect);
}

Signal<int, VibrateEffectType>& SoundUtil::Vibrating() {
    return RunInstance<Signal<int, VibrateEffectType>>();
}

void SoundUtil::ApplyDeviceCompatibility() {
    const std::string& model = Device::Current().model;
    // Compared in lower case and anywhere in the model name, so "Lenovo TB" and "LENOVO" both
    // match.
    if (StringUtil::ToLower(model).find("lenovo") == std::string::npos) return;
    AudioConfiguration configuration = Audio::Instance().Configuration();
    const int oldSize = configuration.dspBufferSize;
    // A buffer that is large enough already is kept, which spares a reset of the audio. One of 512
    // is raised to 1024.
    if (oldSize >= LenovoAndroidDspBufferSize) return;

    configuration.dspBufferSize = LenovoAndroidDspBufferSize;
    // `configuration` is a copy, so the new size counts only once `Reset` takes it.
    const bool applied = Audio::Instance().Reset(configuration);
    Logger::Write(applied ? LogType::Log : LogType::Warning,
                  fmt::format("[SoundUtil] Lenovo audio compatibility {}. Device:{}, DSPBufferSize:{}->{}",
                              applied ? "applied" : "failed", model, oldSize, LenovoAndroidDspBufferSize));
}

}  // namespace lantern
