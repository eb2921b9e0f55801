#pragma once

namespace lantern {

class Window;

/// Passes what the desktop has reported since the last frame to `Input` and `Application`.
void PumpEvents(const Window& window);

}  // namespace lantern
