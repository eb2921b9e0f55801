#pragma once

namespace lantern {

class Engine;
class PendingRenderer;
class Window;

/// Runs and draws frames in the window, at the application's frame rate, until the application quits. The first
/// frame is updated before it waits for the renderer.
void RunFrameLoop(Engine& engine, Window& window, PendingRenderer& renderer);

}  // namespace lantern
