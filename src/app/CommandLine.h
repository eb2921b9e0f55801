#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/Game.h"

namespace CLI {
class App;
}

namespace lantern {

/// Adds the options that the game and the driver share: --version, --settings, --data-dir, --size and --dpi.
void AddGameOptions(CLI::App& program, GameOptions& options);
/// Adds --seed, which the driver and the soak runs share.
void AddSeedOption(CLI::App& program, std::uint64_t& seed, const std::string& help);
/// Parses the arguments, and names those that were not expected in the order they were given. Returns the exit code
/// when the program is to stop: 0 after --help or --version, 1 once the mistake is printed.
std::optional<int> ParseArguments(CLI::App& program, int argc, char** argv);

}  // namespace lantern
