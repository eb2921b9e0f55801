/*
 * Turns the command line into game options and a seed. The `Add` functions register options whose
 * handlers run during `ParseArguments`, so they must be called before it, and the objects they
 * fill must outlive it. Each handler gets the raw text and checks it strictly, throwing a CLI11
 * error that `ParseArguments` prints and turns into an exit code.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/host/Application.h"

namespace lantern {

namespace {

constexpr std::uint64_t kLargestSeed = std::numeric_limits<std::uint64_t>::max();

/// Digits alone: no sign, no blank, no fraction or exponent, and no other base.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text, Number least, Number most) {
    Number number{};
    // Parsing stops at the first character that does not fit, so `end` must reach the end of the
    // text: "12a" stops after "12" and is refused. Empty text and numbers too large for the type
    // come back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < least || number > most) return {};
    return number;
}

Vec2 ParseSize(std::string_view text) {
    const auto side = [](std::string_view pixels) { return ParseWhole(pixels, 100, 8192); };
    const std::size_t cross = text.find('x');
    // For "1080x1920" `cross` is 4, which gives "1080" and "1920". A second cross, as in
    // "1080x1920x2", leaves "1920x2" for the height, which is refused.
    const auto width = side(text.substr(0, cross));
    // The check for a missing cross is needed because `npos + 1` wraps to 0: "500" would otherwise
    // be read as both width and height.
    const auto height = cross == std::string_view::npos ? std::nullopt : side(text.substr(cross + 1));
    if (width && height) return {static_cast<float>(*width), static_cast<float>(*height)};
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each a whole number from 100 to 8192");
}

float ParseDpi(std::string_view text) {
    if (const auto dpi = ParseWhole(text, 0, 2000)) return static_cast<float>(*dpi);
    throw CLI::ValidationError("--dpi", "expected a whole number from 0 to 2000; 0 when it is not known");
}

std::string ParseFolder(const std::string& folder) {
    // An empty name would put the player's data in whatever folder the game was started from.
    if (folder.empty()) throw CLI::ValidationError("--data-dir", "expected the name of a folder");
    // Resolved against the current folder now, so a later change of that folder does not move the
    // data. The folder need not exist yet.
    return std::filesystem::absolute(folder);
}

}  // namespace

void AddGameOptions(CLI::App& program, GameOptions& options) {
    Device& device = options.engine.device;
    // Every option is taken as a string, which leaves the checking to the functions above; `value`
    // is only the placeholder shown in the help.
    const auto add = [&](const char* name, const char* value, const char* help, auto apply) {
        program.add_option_function<std::string>(name, apply, help)->type_name(value);
    };
    program.set_version_flag("--version", fmt::format("{} {}", Application::kName, Application::kVersion));
    add("--settings", "FILE", "Read the settings from this JSON file",
        [&](const std::string& file) { options.settings = Settings::Load(file); });
    add("--data-dir", "DIR", "Keep the player's data in this folder",
        [&](const std::string& folder) { device.dataFolder = ParseFolder(folder); });
    add("--size", "WxH", "The screen of the device to play on, in pixels (1080x1920)",
        [&](const std::string& size) { device.screenSize = ParseSize(size); });
    add("--dpi", "N", "That screen's dots per inch (440); from 7 inches on it is a tablet",
        [&](const std::string& dpi) { device.dpi = ParseDpi(dpi); });
}

// `seed` is written only after the whole text has passed, so without the option, or with a bad
// value, it keeps what the caller put there.
void AddSeedOption(CLI::App& program, std::uint64_t& seed, const std::string& help) {
    const auto parse = [&seed](const std::string& text) {
        const auto number = ParseWhole(text, std::uint64_t{0}, kLargestSeed);
        if (!number)
            throw CLI::ValidationError("--seed", fmt::format("expected a whole number from 0 to {}", kLargestSeed));
        seed = *number;
    };
    program.add_option_function<std::string>("--seed", parse, help)->type_name("N");
}

std::optional<int> ParseArguments(CLI::App& program, int argc, char** argv) {
    // CLI11 would name the unexpected arguments backwards.
    program.allow_extras();
    try {
        program.parse(argc, argv);
        // By now the handlers of the recognised options have run, so the options may already be
        // filled when an unexpected argument is reported.
        const std::vector<std::string> extras = program.remaining(/*recurse=*/true);
        if (extras.empty()) return std::nullopt;
        const char* intro = extras.size() == 1 ? "argument was" : "arguments were";
        // Thrown inside the `try` so that it is printed and turned into an exit code like CLI11's
        // own errors.
        throw CLI::ExtrasError(fmt::format("The following {} not expected: {}", intro, fmt::join(extras, " ")),
                               CLI::ExitCodes::ExtrasError);
    } catch (const CLI::ParseError& error) {
        // CLI11 numbers each kind of mistake; a program that cannot start ends the one way, whatever the reason.
        return program.exit(error) == static_cast<int>(CLI::ExitCodes::Success) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
}

}  // namespace lantern
