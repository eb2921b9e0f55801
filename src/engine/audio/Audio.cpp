/*
 * Plays effects and music through SDL_mixer. `Audio` holds the wanted state (track name, pause,
 * volume, configuration), while `Mixer` exists only as long as a device is open and owns the
 * decoded sounds. Changes are recorded first and then passed to the mixer if there is one, so
 * `OpenDevice` can bring a new mixer up to date at any time.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "engine/resources/Resources.h"

namespace lantern {

namespace {

constexpr int kForever = -1;
constexpr int kAnyVoice = -1;

std::optional<std::string> SoundFile(std::string_view name) {
    return Resources::PathOf(fmt::format("sounds/{}.ogg", name));
}

// Without a sound card, ALSA writes one line to standard error for every step of its search that fails. The warning
// below already says that the game plays without sound.
void IgnoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

}  // namespace

/// The open sound device, with what has been decoded for it.
class Audio::Mixer {
public:
    static std::unique_ptr<Mixer> Open(const AudioConfiguration& wanted) {
        snd_lib_error_set_handler(IgnoreAlsaMessage);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(wanted.sampleRate, MIX_DEFAULT_FORMAT, wanted.channels, wanted.dspBufferSize) == 0) {
                Mix_AllocateChannels(wanted.voices);
                return std::make_unique<Mixer>();
            }
            // Undoes the successful initialization above, as SDL counts them.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        Logger::Warning("[Audio] Playing without sound: {}", SDL_GetError());
        return nullptr;
    }

    // Effects and music have to be freed while the device is still open, so they go before
    // `Mix_CloseAudio` instead of with the members.
    ~Mixer() {
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const std::string& file, bool loop) {
        // Decoded on first use and kept until the device closes. A file that fails to load leaves
        // an empty entry and is tried again next time.
        auto& effect = _effects[file];
        if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
        if (effect) Mix_PlayChannel(kAnyVoice, effect.get(), loop ? kForever : 0);
    }

    void Stop(const std::string& file) {
        const Mix_Chunk* effect = _effects[file].get();
        // With -1, `Mix_AllocateChannels` changes nothing and returns the number of voices. The
        // same effect may play on several of them, and all are halted.
        for (int voice = 0; voice < Mix_AllocateChannels(-1); ++voice) {
            if (Mix_GetChunk(voice) == effect) Mix_HaltChannel(voice);
        }
    }

    void SetTrack(const std::optional<std::string>& file) {
        // Freeing the previous track also stops it. Without a file, nothing takes its place.
        _music.reset(file ? Mix_LoadMUS(file->c_str()) : nullptr);
        if (_music) Mix_PlayMusic(_music.get(), kForever);
    }

private:
    struct Free {
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> _effects;
    std::unique_ptr<Mix_Music, Free> _music;
};

// Defined here because destroying `_mixer` needs the complete `Mixer`, which the header only
// declares.
Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::OpenDevice() {
    // SDL_mixer has a single device for the whole process, so the old mixer must close it before
    // the next one opens it. Playing effects end here; the music starts again from its beginning.
    _mixer.reset();
    _mixer = Mixer::Open(_configuration);
    if (_mixer && !_musicName.empty()) _mixer->SetTrack(SoundFile(_musicName));
    SyncMusic();
    return _mixer != nullptr;
}

bool Audio::Reset(const AudioConfiguration& configuration) {
    const AudioConfiguration previous = _configuration;
    _configuration = configuration;
    // With no device open, the configuration is just stored for the next `OpenDevice`, which
    // counts as success.
    if (!_mixer || OpenDevice()) return true;
    _configuration = previous;
    OpenDevice();
    return false;
}

void Audio::PlaySound(std::string_view name, bool loop) {
    const auto file = SoundFile(name);
    // An unknown name is ignored and not announced in `Played`.
    if (!file) return;
    if (_mixer) _mixer->Play(*file, loop);
    Played.Emit(std::string(name));
}

void Audio::StopSound(std::string_view name) {
    if (const auto file = SoundFile(name); file && _mixer) _mixer->Stop(*file);
}

void Audio::StopAllSounds() {
    if (_mixer) Mix_HaltChannel(kAnyVoice);
}

void Audio::PlayMusic(std::string_view name) {
    const auto file = SoundFile(name);
    // An unknown name leaves the current track playing.
    if (!file) return;
    _musicName = name;
    _musicPaused = false;
    if (_mixer) _mixer->SetTrack(file);
    SyncMusic();
    Played.Emit(std::string(name));
}

void Audio::StopMusic() {
    // Cleared, or the next `OpenDevice` would start the track again.
    _musicName.clear();
    if (_mixer) _mixer->SetTrack(std::nullopt);
}

void Audio::PauseMusic() {
    _musicPaused = true;
    SyncMusic();
}

void Audio::ResumeMusic() {
    _musicPaused = false;
    SyncMusic();
}

void Audio::SetMusicVolume(float volume) {
    // The clamp also matters to SDL_mixer, which takes a negative volume as a question and changes
    // nothing.
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    SyncMusic();
}

void Audio::SyncMusic() {
    if (!_mixer) return;
    // 0.5 becomes 64 of SDL_mixer's 128.
    Mix_VolumeMusic(static_cast<int>(_musicVolume * MIX_MAX_VOLUME));
    _musicPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace lantern
