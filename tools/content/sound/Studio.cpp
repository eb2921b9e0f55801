#include "content/sound/Studio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <fmt/core.h>

#include "content/sound/Workshop.h"

namespace lantern::content {
namespace {

/// Stereo, interleaved.
using Samples = std::vector<float>;

constexpr int kRate = 44100;
constexpr int kChannels = 2;
/// How long the last notes of a loop may ring on into its start.
constexpr double kRingSeconds = 5;
constexpr double kLoudnessSeconds = 0.1;
/// Leaves room for the encoder's overshoot and for the sounds that play at the same time.
constexpr double kHighestPeak = 0.7;

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate)) * kChannels;
}

Command operator+(Command command, const Command& more) {
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

/// sox with repeatable noise, without dither, and silent but for failures.
Command Sox(const Command& arguments) {
    return Command{"sox", "-R", "-D", "-V1", "--single-threaded"} + arguments;
}

/// The score, with its peak at full scale, so that layers can be balanced against it.
std::string Perform(const Workshop& workshop, const std::string& score, const Path& soundFont) {
    if (!exists(soundFont)) throw ContentError({soundFont}, "is missing; ./run installs it");
    WriteFile(workshop.File("score.abc"), score);
    // abc2midi ends with success whatever it thinks of the score.
    const std::string remarks = workshop.Run({"abc2midi", "score.abc", "-o", "score.mid"});
    if (const size_t at = remarks.find("Error"); at != std::string::npos) {
        throw std::runtime_error("in the score: " + remarks.substr(at, remarks.find('\n', at) - at));
    }
    workshop.Run(Command{"fluidsynth", "-niq", "-f", "/dev/null", "-R", "0", "-C", "0", "-O", "float"} +
                 Command{"-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0"} +
                 Command{"-r", std::to_string(kRate), "-F", "played.wav", absolute(soundFont), "score.mid"});
    workshop.Run(Sox({"played.wav", "score.wav", "gain", "-n"}));
    return "score.wav";
}

std::string Synthesise(const Workshop& workshop, const Effects& layer, size_t number) {
    const std::string name = fmt::format("layer{}.wav", number);
    const std::string rate = std::to_string(kRate);
    workshop.Run(Sox({"-r", rate, "-c", "1", "-n", "-r", rate, "-c", "2", name}) + layer);
    return name;
}

Effects Ending(const Recipe& recipe) {
    if (recipe.loops) return {"trim", "0", std::to_string(recipe.seconds + kRingSeconds)};
    return {"fade", "h", "0", std::to_string(recipe.seconds), std::to_string(recipe.seconds / 3)};
}

Samples Mix(const Workshop& workshop, const Recipe& recipe, Command tracks) {
    if (tracks.size() > 1) tracks.insert(tracks.begin(), "-m");
    // Turned down to give the finish headroom, and padded to give its echoes time.
    const Effects room = {"gain", "-12", "pad", "0", std::to_string(kRingSeconds)};
    workshop.Run(Sox(tracks) + Command{"mix.f32"} + room + recipe.finish + Ending(recipe));
    const std::string bytes = ReadFile(workshop.File("mix.f32"));
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

/// Lays what rings on after the end over the start, which is what a loop without a seam sounds like.
void CloseLoop(Samples& samples, size_t length) {
    for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

/// The root mean square of the loudest stretch.
double Loudness(const Samples& samples) {
    const size_t window = SampleCount(kLoudnessSeconds);
    double energy = 0;
    double highest = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / static_cast<double>(window));
}

/// The gain that brings `samples` to `level`, or as near as their peak allows.
double GainFor(const Samples& samples, double level) {
    const double loudness = Loudness(samples);
    if (loudness < 1e-5) throw std::runtime_error("the sound is silent");
    const auto [low, high] = std::ranges::minmax(samples);
    return std::min(std::pow(10, level / 20) / loudness, kHighestPeak / std::max(-low, high));
}

void Encode(const Workshop& workshop, const Samples& samples, double gain, const Path& file) {
    std::vector<int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [&](float sample) { return std::lrint(sample * gain * INT16_MAX); });
    WriteFile(workshop.File("master.raw"), {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(int16_t)});
    workshop.Run({"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(kRate), "--quality", "4", "--serial", "1",
                  "--output", absolute(file), "master.raw"});
}

}  // namespace

void Record(const Recipe& recipe, const Path& soundFont, const Path& file) {
    const Workshop workshop;
    Command tracks;
    if (!recipe.score.empty()) tracks.push_back(Perform(workshop, recipe.score, soundFont));
    for (const Effects& layer : recipe.layers) tracks.push_back(Synthesise(workshop, layer, tracks.size()));
    Samples samples = Mix(workshop, recipe, std::move(tracks));
    if (recipe.loops) CloseLoop(samples, SampleCount(recipe.seconds));
    Encode(workshop, samples, GainFor(samples, recipe.level), file);
}

}  // namespace lantern::content
