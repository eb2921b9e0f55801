#include "engine/host/PendingRenderer.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/host/Window.h"
#include "engine/render/Renderer.h"

namespace lantern {

namespace {

std::unique_ptr<Renderer> MakeWith(Window& window) {
    // The context must be free for the thread that takes the renderer, even when making it failed.
    struct Release {
        Window& window;
        ~Release() {
            window.ReleaseContext();
            // SDL keeps what it knows of a thread that it did not start until it is told to let go.
            SDL_TLSCleanup();
        }
    } release{window};
    window.MakeContextCurrent();
    return std::make_unique<Renderer>();
}

}  // namespace

PendingRenderer::PendingRenderer(Window& window) : _window(window) {
    _window.ReleaseContext();
    _making = std::async(std::launch::async, MakeWith, std::ref(_window));
}

PendingRenderer::~PendingRenderer() {
    if (_renderer || !_making.valid()) return;
    try {
        Take();
    } catch (...) {  // NOLINT(bugprone-empty-catch): whoever would have heard of it is being unwound already.
    }
}

Renderer& PendingRenderer::Take() {
    if (_renderer) return *_renderer;
    if (!_making.valid()) throw std::logic_error("the renderer could not be made");
    _making.wait();
    _window.MakeContextCurrent();
    _renderer = _making.get();
    return *_renderer;
}

}  // namespace lantern
