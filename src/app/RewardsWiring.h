#pragma once

namespace lantern {

/// Gives the level flow its level-complete pop-up and rewards theirs, and lets the daily task hear of a level left.
void PlugTasksAndRewards();

}  // namespace lantern
