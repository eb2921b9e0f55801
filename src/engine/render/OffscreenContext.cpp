/*
 * Sets up EGL for drawing without a window: display, pixel format, pbuffer surface, then an OpenGL
 * ES 3 context that is made current on the calling thread. Each step needs the results of those
 * before it, and a failure throws through `Require`. `Handles` owns what has been made and
 * releases it.
 */
#include "engine/render/OffscreenContext.h"

#include <array>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

namespace lantern {

namespace {

void Require(bool succeeded, std::string_view step) {
    if (succeeded) return;
    throw std::runtime_error(
        fmt::format("cannot draw off screen with OpenGL ES 3: {} failed (EGL error {:#x})", step, eglGetError()));
}

EGLDisplay OpenDisplay() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // Without the surfaceless platform the first call gives no display, and the default one is
    // tried.
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    Require(eglInitialize(display, nullptr, nullptr), "opening the display");
    return display;
}

EGLConfig ChooseConfig(EGLDisplay display) {
    // clang-format off
    constexpr std::array kWanted{
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no match is not an error to EGL: the call succeeds with a count of 0, so the count
    // is checked too.
    Require(eglChooseConfig(display, kWanted.data(), &config, 1, &count) && count == 1, "choosing a pixel format");
    return config;
}

}  // namespace

struct OffscreenContext::Handles {
    EGLDisplay display = OpenDisplay();
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;

    // The display is the whole process's, and stays open for other contexts.
    ~Handles() {
        // Another context that has become current since is left bound. Our own is unbound first,
        // because EGL puts off destroying a context while it is current.
        if (eglGetCurrentContext() == context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    }
};

OffscreenContext::OffscreenContext(Vec2 size) : _handles(std::make_unique<Handles>()), _size(size) {
    // These names refer to the members of `Handles`, so each handle is stored as soon as it is
    // made. If a later step throws, `_handles` is already constructed and its destructor releases
    // the earlier ones.
    auto& [display, surface, context] = *_handles;
    EGLConfig config = ChooseConfig(display);
    const std::array extent{EGL_WIDTH, static_cast<int>(size.x), EGL_HEIGHT, static_cast<int>(size.y), EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, extent.data());
    Require(surface != EGL_NO_SURFACE, "making the surface");

    constexpr std::array kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, kVersion.data());
    Require(context != EGL_NO_CONTEXT && eglMakeCurrent(display, surface, surface, context), "making the context");
}

// Defined here because `unique_ptr` needs the complete `Handles` to delete it.
OffscreenContext::~OffscreenContext() = default;

}  // namespace lantern
