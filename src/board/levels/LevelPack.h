#pragma once

// What the game reads of a level pack.

#include <set>
#include <string>

namespace lantern {

/// Where in a pack's folder the game looks for the levels that it plays: every file of the classic ladder and of the
/// tutorial.
std::set<std::string> LevelPathsInPack();

/// Whether a pack's folder holds at least one of them that can be played. It touches no game state, so a worker may
/// ask.
bool PackHoldsALevel(const std::string& folder);

}  // namespace lantern
