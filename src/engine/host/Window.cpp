/*
 * Opens a window with an OpenGL ES 3 context through SDL and converts between its points, its
 * pixels and the units of the game's screen. Video and ShowError both start SDL's video through
 * StartVideo, and each pairs a success with one stop. The context can move between threads: one
 * releases it before another makes it current. Viewport fits the screen's shape into the window,
 * and both point conversions go through it, so that drawing and input agree.
 */
#include "engine/host/Window.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/host/Application.h"
#include "engine/host/VideoDrivers.h"
#include "engine/resources/Picture.h"

namespace lantern {

namespace {

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;

[[noreturn]] void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// The factor that makes `size` just fit inside `room`.
float FitFactor(Vec2 size, Vec2 room) {
    // The smaller ratio decides: 1000 by 2000 in a room of 500 by 1600 gives min(0.5, 0.8) = 0.5.
    return std::min(room.x / size.x, room.y / size.y);
}

Vec2 InitialSize(Vec2 screenSize) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screenSize;
    // Shrinks but never enlarges. For 1080 by 1920 on a usable desktop of 1920 by 1000, the height
    // may be 900, so the factor is 0.46875 and the window 506 by 900.
    return glm::round(screenSize * std::min(1.0f, FitFactor(screenSize, Vec2(desktop.w, desktop.h) * kShareOfDesktop)));
}

/// Starts SDL's video on a display that shows something. Returns why it could not, and then leaves it stopped.
std::optional<std::string> StartVideo() {
    // The desktop finds the icon and the launcher by this name.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", std::string(Application::kIdentifier).c_str(), 0);
    // Otherwise SDL would report a touch a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL picks its driver while video starts, so this has to come before SDL_InitSubSystem.
    SkipUnreachableWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    // Without a display SDL falls back, silently, on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "there is no display";
    }
    return std::nullopt;
}

}  // namespace

Window::Video::Video() {
    // No destructor runs for an object whose constructor throws, so StartVideo itself must leave
    // video stopped when it fails.
    if (const auto failure = StartVideo()) throw NoDisplayError(*failure);
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Close::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

Window::Window(Vec2 screenSize) : _screenSize(screenSize) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const glm::ivec2 size = InitialSize(screenSize);
    _window.reset(SDL_CreateWindow(std::string(Application::kName).c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) ThrowSdlError("cannot open a window");
    _context = SDL_GL_CreateContext(_window.get());
    if (!_context) ThrowSdlError("cannot use OpenGL ES 3");
    SDL_SetWindowMinimumSize(_window.get(), 180, 320);
}

Window::~Window() {
    // The body runs before the members are destroyed, so the context goes before its window.
    SDL_GL_DeleteContext(_context);
}

void Window::ShowError(const std::string& title, const std::string& text) {
    // Without a display, standard error is all there is.
    if (StartVideo()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Picture& icon) {
    // The surface only points at these pixels, so the copy must outlive it. SDL wants them
    // writable, which those of a const icon are not.
    auto pixels = icon.rgba;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::MakeContextCurrent() {
    if (SDL_GL_MakeCurrent(_window.get(), _context) != 0) ThrowSdlError("cannot draw in the window");
}

void Window::ReleaseContext() {
    SDL_GL_MakeCurrent(_window.get(), nullptr);
}

bool Window::Minimised() const {
    // A hidden window counts as minimised too.
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Present() {
    const int interval = Application::Instance().verticalSync ? 1 : 0;
    // Compared at each frame, so that a changed setting takes effect at the next swap. The context
    // must be current on the calling thread.
    if (SDL_GL_GetSwapInterval() != interval) SDL_GL_SetSwapInterval(interval);
    SDL_GL_SwapWindow(_window.get());
}

Vec2 Window::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // At least 1 each way, since the conversions divide by it.
    return glm::max(size, 1);
}

Vec2 Window::SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Rect Window::Viewport() const {
    const Vec2 room = SizeInPixels();
    // A screen of 1080 by 1920 in 1000 by 960 pixels gets the factor 0.5 and a viewport of 540 by
    // 960, with its corner at (230, 0). Rounding keeps the edges on whole pixels.
    const Vec2 size = glm::max(glm::round(_screenSize * FitFactor(_screenSize, room)), 1.0f);
    const Vec2 corner = glm::floor((room - size) * 0.5f);
    return {corner, corner + size};
}

Vec2 Window::PointToScreen(Vec2 point) const {
    // Turns y over, because points and viewport pixels count it from opposite edges. If the window
    // of that example has 500 by 480 points, (250, 0) becomes pixel (500, 960) and screen point
    // (540, 1920). Nothing is clamped: x = 100 lies in the left bar and gives -60.
    const Vec2 pixel = Vec2(point.x, SizeInPoints().y - point.y) * SizeInPixels() / SizeInPoints();
    const Rect viewport = Viewport();
    return (pixel - viewport.min) / viewport.Size() * _screenSize;
}

Vec2 Window::ScreenToPoint(Vec2 screenPoint) const {
    // Takes the steps of PointToScreen backwards, with y turned over last.
    const Vec2 point = Viewport().At(screenPoint / _screenSize) * SizeInPoints() / SizeInPixels();
    return {point.x, SizeInPoints().y - point.y};
}

}  // namespace lantern
