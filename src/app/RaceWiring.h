#pragma once

namespace lantern {

/// Lets the player's profile and the daily race hear of levels and themes, and lends the race's medal to rewards.
void PlugProfileAndRace();

}  // namespace lantern
