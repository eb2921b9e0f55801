#pragma once

namespace lantern {

/// Plugs in the desktop's ad plugin, and gives the buttons their rewarded videos and the reports their ad value.
void WireAds();

}  // namespace lantern
