#include <random>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/ErrorText.h"
#include "engine/audio/Audio.h"
#include "engine/host/Application.h"
#include "engine/host/FrameLoop.h"
#include "engine/host/Heap.h"
#include "engine/host/PendingRenderer.h"
#include "engine/host/UserEnvironment.h"
#include "engine/host/Window.h"
#include "engine/resources/Picture.h"
#include "engine/resources/Resources.h"

namespace lantern {
namespace {

/// The driver is built beside the game, never installed with it, so it is named only where it is.
std::string NoDisplayHelp() {
    const std::string driver = ProgramFolder() + "/lantern-drive";
    if (::access(driver.c_str(), X_OK) != 0) return "The game plays in a window, so it needs a desktop to start on.\n";
    return fmt::format(
        "Without a display, the driver can still play the game and take a screenshot:\n"
        "    printf 'wait 5\\nshot lantern.png\\n' | {}\n",
        driver);
}

void SetIcon(Window& window) {
    const auto bytes = Resources::LoadFile("atlases/atlas_round/roundlogo_512.png");
    if (const auto icon = bytes ? Picture::Decode(*bytes) : std::nullopt) window.SetIcon(*icon);
}

void Play(const GameOptions& options) {
    // The window comes first, so that a start without a display leaves no trace in the player's data.
    Window window(options.engine.device.screenSize);
    PendingRenderer renderer(window);
    Game game(options);
    SetIcon(window);
    Audio::Instance().OpenDevice();
    RunFrameLoop(game.GetEngine(), window, renderer);
}

int Main(int argc, char** argv) {
    GameOptions options;
    CLI::App program("Lantern Tiles: match free pairs of mahjong tiles until the board is clear.", "lantern-tiles");
    AddGameOptions(program, options);
    if (const auto exitCode = ParseArguments(program, argc, argv)) return *exitCode;

    Device& device = options.engine.device;
    if (program.count("--settings") == 0) options.settings = Settings::LoadForUser();
    if (device.dataFolder.empty()) device.dataFolder = UserDataFolder("lantern-tiles");
    device.locale = UserLocale();
    options.engine.seed = std::random_device()();
    options.logToDataFolder = true;
    Play(options);
    return 0;
}

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) {
    lantern::PreferHugePages();
    try {
        return lantern::Main(argc, argv);
    } catch (const lantern::NoDisplayError& error) {
        std::cerr << "lantern-tiles: " << error.what() << '\n' << lantern::NoDisplayHelp();
    } catch (const std::exception& error) {
        std::cerr << "lantern-tiles: " << error.what() << '\n';
        // Started from the desktop, the game has no terminal to say it in.
        lantern::Window::ShowError(fmt::format("{} cannot start", lantern::Application::kName),
                                   lantern::SentenceOf(error.what()));
    }
    return 1;
}
