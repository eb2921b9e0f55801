#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/host/RunInstance.h"
#include "engine/host/Signal.h"

namespace lantern {

struct AudioConfiguration {
    int channels = 2;
    int dspBufferSize = 512;
    int sampleRate = 44'100;
    int voices = 32;
};

/// Plays effects and one looped music track by name. Until a device is open, and when there is none, it keeps its
/// state and stays silent.
class Audio {
public:
    Audio();
    ~Audio();
    static Audio& Instance() { return RunInstance<Audio>(); }

    /// Emitted with the name of each effect and track that starts, heard or not.
    Signal<const std::string&> Played;

    /// Returns whether there is a sound device.
    bool OpenDevice();
    const AudioConfiguration& Configuration() const { return _configuration; }
    /// Reopens an open device with another configuration. On failure the old one stays.
    bool Reset(const AudioConfiguration& configuration);

    void PlaySound(std::string_view name, bool loop = false);
    void StopSound(std::string_view name);
    void StopAllSounds();

    /// Replaces the track that plays.
    void PlayMusic(std::string_view name);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    /// Empty when none plays.
    const std::string& MusicName() const { return _musicName; }
    bool MusicPaused() const { return _musicPaused; }
    float MusicVolume() const { return _musicVolume; }
    /// From 0 to 1.
    void SetMusicVolume(float volume);

private:
    class Mixer;
    void SyncMusic();

    std::unique_ptr<Mixer> _mixer;
    AudioConfiguration _configuration;
    std::string _musicName;
    bool _musicPaused = false;
    float _musicVolume = 1;
};

}  // namespace lantern
