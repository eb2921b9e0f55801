#pragma once

#include <cstddef>
#include <memory>

#include "engine/host/Signal.h"
#include "engine/resources/Picture.h"
#include "engine/scene/Geometry.h"

namespace lantern {

/// Draws the scene with OpenGL ES 3. The context that is current when it is made must be current on whichever thread
/// uses it, until it is destroyed. It may outlive an `Engine` and draw the next one's scene.
///
/// Viewports are in pixels from the bottom left of the bound framebuffer.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Emitted at the end of `Draw`, for overlays that draw with GL themselves. They may leave any state behind.
    Signal<> SceneDrawn;

    /// Draws the scene into `viewport`, which has the shape of the device's screen, and leaves the rest of the
    /// framebuffer black.
    void Draw(Rect viewport, Vec2 framebufferSize);
    /// The same into a framebuffer of just the viewport's size, as an offscreen one is.
    void Draw(Rect viewport) { Draw(viewport, viewport.Size()); }
    /// Draws one opaque full-screen picture and nothing else: what benchmarks measure frames against.
    void DrawFloor(Rect viewport);
    /// Waits until the pixels are there.
    void Finish();
    Picture ReadPixels(Rect viewport);

    /// Of the last frame.
    int DrawCalls() const;
    std::size_t TextureBytes() const;

private:
    void BeginFrame();

    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace lantern
