#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Geometry.h"

struct SDL_Window;

namespace lantern {

struct Picture;

class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The desktop window that shows the device's screen, letterboxed, with its OpenGL ES 3 context.
class Window {
public:
    /// Opens as large as `screenSize`, or as large as fits the desktop. Throws when it cannot.
    explicit Window(Vec2 screenSize);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Tells a desktop user why the game stops, in a box of its own titled `title`, and returns once they close it.
    /// Without a display it does nothing, so that a run without one, such as the driver's, never waits for a click.
    static void ShowError(const std::string& title, const std::string& text);

    void SetIcon(const Picture& icon);
    /// The GL context is current on the thread that made the window, until that thread releases it. Then one other
    /// thread at a time may make it current.
    void MakeContextCurrent();
    void ReleaseContext();
    bool Minimised() const;
    void Present();

    /// Where the screen is drawn: real pixels from the bottom left.
    Rect Viewport() const;
    /// Of the framebuffer that the screen is drawn into.
    Vec2 SizeInPixels() const;
    /// Window points count from the top left, and on a dense display are larger than pixels.
    Vec2 SizeInPoints() const;
    Vec2 PointToScreen(Vec2 point) const;
    Vec2 ScreenToPoint(Vec2 screenPoint) const;

private:
    struct Video {
        Video();
        ~Video();
    };
    struct Close {
        void operator()(SDL_Window* window) const;
    };

    Video _video;
    Vec2 _screenSize;
    std::unique_ptr<SDL_Window, Close> _window;
    void* _context = nullptr;
};

}  // namespace lantern
