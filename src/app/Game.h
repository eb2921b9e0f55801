#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/DataFolderLock.h"
#include "core/config/Settings.h"
#include "engine/Engine.h"

namespace lantern {

struct GameOptions {
    EngineOptions engine;
    Settings settings;
    /// Status keys and their values as JSON, stored before start-up.
    std::vector<std::pair<std::string, std::string>> status;
    /// As a desktop game does: the log goes to a file in the data folder, so that a start where nothing is wrong says
    /// nothing, and standard error keeps the warnings and errors. For the rest of the process.
    bool logToDataFolder = false;
};

/// The whole game on its engine: everything that the window and the driver share. Start-up runs in the first frame.
class Game {
public:
    /// Throws, with a message for the user, when it cannot start.
    explicit Game(const GameOptions& options);

    Engine& GetEngine() { return _engine; }

private:
    DataFolderLock _lock;
    Engine _engine;
};

}  // namespace lantern
