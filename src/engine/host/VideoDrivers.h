#pragma once

namespace lantern {

/// Keeps SDL from trying a Wayland display that cannot be reached, which would write a line of the Wayland library's
/// own to standard error on every start without a display. The other drivers are tried in SDL's order, and a driver
/// that the user names in SDL_VIDEODRIVER still wins.
void SkipUnreachableWayland();

}  // namespace lantern
