#include "app/Game.h"

#include <csignal>
#include <stdexcept>

#include "app/MainEnter.h"
#include "core/status/StatusUtil.h"
#include "engine/resources/Resources.h"

namespace lantern {

Game::Game(const GameOptions& options) : _lock(options.engine.device.dataFolder), _engine(options.engine) {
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
