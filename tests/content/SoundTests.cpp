// Measures the shipped sounds as the player gets them: decoded from the built files.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <set>
#include <span>

#include <gtest/gtest.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "content/Files.h"

namespace lantern::content {
namespace {

// Samples in one second of one channel. Fractions of it are whole numbers, rounded down: kSecond /
// 200 is 220.
constexpr size_t kSecond = 44100;
const Path kFolder = "content/sounds";
const Path kMusic = kFolder / "eff_game_bg.ogg";

using Wave = std::vector<double>;
using Stretch = std::span<const double>;

/// One channel of `file`, from -1 to 1.
Wave Decode(const Path& file, size_t channel = 0) {
    int channels = 0;
    int rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &rate, &samples);
    // The tests turn samples into time through kSecond, so a file at another rate must stop here
    // instead of giving wrong lengths and pitches. A failed decode gives a negative frame count.
    if (frames <= 0 || channels != 2 || rate != kSecond) throw ContentError({file}, "is not stereo at 44.1 kHz");
    Wave wave(static_cast<size_t>(frames));
    // The channels alternate, so frame 3 of channel 1 is sample 7. Dividing by 32768 turns the
    // lowest short into exactly -1.
    for (size_t frame = 0; frame < wave.size(); ++frame) wave[frame] = samples[frame * 2 + channel] / 32768.0;
    // The decoder allocates the samples with malloc and leaves them to the caller.
    std::free(samples);
    return wave;
}

double Peak(Stretch wave) {
    // Needs at least one sample, as minmax has no answer for an empty range.
    const auto [low, high] = std::ranges::minmax(wave);
    return std::max(-low, high);
}

double Rms(Stretch wave) {
    double energy = 0;
    for (const double sample : wave) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(wave.size()));
}

/// The level in dB of each stretch of `window` samples; they overlap by three quarters.
std::vector<double> Levels(Stretch wave, size_t window) {
    std::vector<double> levels;
    // A tail shorter than the window is left out, and a wave shorter than it gives no levels at
    // all. The window must be at least 4 samples, or the step would be 0 and the loop would not
    // end.
    for (size_t at = 0; at + window <= wave.size(); at += window / 4) {
        // Pure silence gives minus infinity, which is what lets the music test notice a gap.
        levels.push_back(20 * std::log10(Rms(wave.subspan(at, window))));
    }
    return levels;
}

Wave Steps(Stretch wave) {
    Wave steps;
    for (size_t index = 1; index < wave.size(); ++index) steps.push_back(wave[index] - wave[index - 1]);
    return steps;
}

/// The MIDI notes from C3 to C8, averaged by the energy that `wave` has at each.
double MeanNote(Stretch wave) {
    double weighted = 0;
    double total = 0;
    for (int note = 48; note <= 108; ++note) {
        // The angle that the note's tone turns through in one sample. Note 69 is A at 440 Hz, and
        // 12 notes more double it.
        const double turn = 2 * std::numbers::pi * 440 * std::exp2((note - 69) / 12.0) / kSecond;
        for (size_t at = 0; at + kSecond / 25 <= wave.size(); at += kSecond / 25) {
            std::complex<double> sum;
            for (size_t index = 0; index < kSecond / 25; ++index) {
                // Samples in step with the note add up while others cancel out. Only the size of
                // the sum is used, so each block of 1764 samples can start again from angle 0.
                sum += wave[at + index] * std::polar(1.0, turn * static_cast<double>(index));
            }
            weighted += note * std::norm(sum);
            total += std::norm(sum);
        }
    }
    return weighted / total;
}

TEST(Sounds, NoneClipsAllAreEvenlyLoudAndNoTwoAreAlike) {
    std::set<std::string> recordings;
    for (const Path& file : ListFiles(kFolder)) {
        recordings.insert(ReadFile(file));
        for (const size_t channel : {0, 1}) {
            const Wave wave = Decode(file, channel);
            EXPECT_LT(Peak(wave), 0.85) << file;
            // The loudest tenth of a second must lie between -26 and -17 dB.
            EXPECT_NEAR(std::ranges::max(Levels(wave, kSecond / 10)), -21.5, 4.5) << file;
        }
    }
    EXPECT_EQ(recordings.size(), 37U);
}

TEST(Sounds, EffectsAreShortStartAtOnceAndDieAway) {
    for (const Path& file : ListFiles(kFolder)) {
        if (file == kMusic) continue;
        const Wave wave = Decode(file);
        EXPECT_LT(wave.size(), 3 * kSecond) << file;
        EXPECT_GT(Peak(Stretch(wave).first(kSecond / 10)), Peak(wave) / 10) << file;
        // Looks at the last 5 ms, where a louder end would be heard as a click.
        EXPECT_LT(Peak(Stretch(wave).last(kSecond / 200)), 0.002) << file;
    }
}

TEST(Sounds, MusicLoopsWithoutJumpOrGap) {
    for (const size_t channel : {0, 1}) {
        Wave wave = Decode(kMusic, channel);
        ASSERT_GE(wave.size(), 60 * kSecond);
        // Puts the seam one second in.
        std::ranges::rotate(wave, wave.end() - kSecond);
        // The old last sample now stands just before the old first one. The step between them may
        // be no larger than the largest in the 50 ms before it.
        const double jump = std::abs(wave[kSecond] - wave[kSecond - 1]);
        EXPECT_LE(jump, Peak(Steps(Stretch(wave).subspan(kSecond - kSecond / 20, kSecond / 20))));
        // The half-second windows now run across the seam as well, so silence at either end of the
        // file shows up.
        EXPECT_GT(std::ranges::min(Levels(wave, kSecond / 2)), -45);
    }
}

TEST(Sounds, ComboSoundsRise) {
    double previous = 0;
    for (const char* name : {"eff_streak_0.ogg", "eff_streak_1.ogg", "eff_streak_2.ogg", "eff_streak_3.ogg"}) {
        const double pitch = MeanNote(Decode(kFolder / name));
        // Each must lie more than two semitones above the one before; the first passes easily,
        // since the mean is never under 48.
        EXPECT_GT(pitch, previous + 2) << name;
        previous = pitch;
    }
}

}  // namespace
}  // namespace lantern::content
