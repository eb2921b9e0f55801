#pragma once

#include <future>
#include <memory>

namespace lantern {

class Renderer;
class Window;

/// A renderer that is being made on a thread of its own, with the window's context current there. A driver without a
/// GPU takes tens of milliseconds to finish its shaders, and so it does that while the game sets itself up and lays
/// out its first frame. Until `Take`, no other thread may use GL.
class PendingRenderer {
public:
    explicit PendingRenderer(Window& window);
    PendingRenderer(const PendingRenderer&) = delete;
    PendingRenderer& operator=(const PendingRenderer&) = delete;
    /// Takes the renderer, if nobody has, so that it is destroyed where its context is current.
    ~PendingRenderer();

    /// Waits for the renderer and makes the context current on the calling thread. Rethrows what stopped the making.
    Renderer& Take();

private:
    Window& _window;
    std::future<std::unique_ptr<Renderer>> _making;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace lantern
