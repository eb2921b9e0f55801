#pragma once

// What the floors cannot do for themselves: each function plugs one area's seams and connects its hooks.

namespace lantern {

/// Gives the level flow the screens that it opens: the play screen, home, the rating and the two pop-ups of a loss.
void WireLevelScreens();

/// Lets the player's profile and the daily race hear of levels and themes, and lends the race's medal to rewards.
void WireProfileAndRace();

/// Connects the collection event to the level flow, the pop-ups after a win, and the analytics.
void WireCollectionEvent();

/// Gives the level flow its level-complete pop-up and rewards theirs, and lets the daily task hear of a level left.
void WireTasksAndRewards();

/// Plugs in the desktop's services, places the receivers of native messages, and connects what the core has to tell
/// analytics and the native bridge, and what the services have to tell a developer.
void WireServices();

/// Plugs in the desktop's ad plugin, and gives the buttons their rewarded videos and the reports their ad value.
void WireAds();

/// Tells the trophy league of a new launch day, and reports of the player's standing in it. The league stays dormant.
void WireLeague();

}  // namespace lantern
