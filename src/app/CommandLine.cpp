#include "app/CommandLine.h"

#include <algorithm>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "engine/host/Application.h"
#include "engine/resources/Values.h"

namespace lantern {

namespace {

Vec2 ParseSize(std::string text) {
    const bool hasBothSides = std::ranges::count(text, 'x') == 1;
    std::ranges::replace(text, 'x', ' ');
    const auto isSide = [](float pixels) { return pixels >= 100 && pixels <= 8192 && pixels == std::floor(pixels); };
    Vec2 size(0);
    if (hasBothSides && ParseValue(text, size) && isSide(size.x) && isSide(size.y)) return size;
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 100 to 8192");
}

}  // namespace

void AddGameOptions(CLI::App& program, GameOptions& options) {
    Device& device = options.engine.device;
    const auto add = [&](const char* name, const char* value, const char* help, auto apply) {
        program.add_option_function<std::string>(name, apply, help)->type_name(value);
    };
    program.set_version_flag("--version", fmt::format("{} {}", Application::kName, Application::kVersion));
    add("--settings", "FILE", "Read the settings from this JSON file",
        [&](const std::string& file) { options.settings = Settings::Load(file); });
    add("--data-dir", "DIR", "Keep the player's data in this folder",
        [&](const std::string& folder) { device.dataFolder = std::filesystem::absolute(folder); });
    add("--size", "WxH", "The screen of the device to play on, in pixels (1080x1920)",
        [&](const std::string& size) { device.screenSize = ParseSize(size); });
    program.add_option("--dpi", device.dpi, "That screen's dots per inch (440); from 7 inches on it is a tablet")
        ->type_name("N")
        ->check(CLI::Range(0, 2000).description(""));
}

}  // namespace lantern
