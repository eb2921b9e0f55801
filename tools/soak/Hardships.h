#pragma once

#include <map>
#include <string>

#include "soak/Player.h"

namespace lantern {

/// Makes something fail around the game, and has the player win `levels` at a time all the same.
using Hardship = void (*)(Phone& phone, Player& player, int levels);

/// By their names on the command line.
const std::map<std::string, Hardship>& Hardships();

}  // namespace lantern
