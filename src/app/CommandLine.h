#pragma once

#include "app/Game.h"

namespace CLI {
class App;
}

namespace lantern {

/// Adds the options that the game and the driver share: --version, --settings, --data-dir, --size and --dpi.
void AddGameOptions(CLI::App& program, GameOptions& options);

}  // namespace lantern
