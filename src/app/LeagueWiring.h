#pragma once

namespace lantern {

/// Tells the trophy league of a new launch day, and reports of the player's standing in it. The league stays dormant.
void WireLeague();

}  // namespace lantern
