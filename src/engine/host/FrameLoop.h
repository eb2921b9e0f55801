#pragma once

namespace lantern {

class Engine;
class Window;

/// Runs and draws frames in the window, at the application's frame rate, until the application quits.
void RunFrameLoop(Engine& engine, Window& window);

}  // namespace lantern
