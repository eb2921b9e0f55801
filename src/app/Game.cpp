#include "app/Game.h"

#include <csignal>
#include <stdexcept>
#include <system_error>

#include "app/MainEnter.h"
#include "core/lifecycle/DataFolder.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Logger.h"
#include "engine/resources/Resources.h"

namespace lantern {

namespace {

void WriteLogToDataFolder() {
    try {
        Logger::WriteToFile(DataFolder::PathOf(DataFolder::kLog), DataFolder::PathOf(DataFolder::kOlderLog));
    } catch (const std::system_error& error) {
        Logger::Warning("[Game] The log stays on standard error: {}", error.what());
    }
}

}  // namespace

Game::Game(const GameOptions& options) : _lock(options.engine.device.dataFolder), _engine(options.engine) {
    // Only once the folder is this copy's, so that a second copy never writes into the first one's log, and before
    // the scene, whose first lines belong in it.
    if (options.logToDataFolder) WriteLogToDataFolder();
    // Past a file-size limit a write then fails with EFBIG, which every save handles as it does a full disk, instead of
    // killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!Resources::HasFile("atlases/index.json")) {
        throw std::runtime_error("cannot find the game's content in " + Resources::Folder());
    }
    RunInstance<Settings>() = options.settings;
    for (const auto& [key, json] : options.status) StatusUtil::SetFromJson(key, json);
    MainEnter::PlaceScene();
}

}  // namespace lantern
