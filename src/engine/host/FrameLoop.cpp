#include "engine/host/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/host/Application.h"
#include "engine/host/PendingRenderer.h"
#include "engine/host/Window.h"
#include "engine/host/WindowEvents.h"
#include "engine/render/Renderer.h"

namespace lantern {

namespace {

using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Nobody is looking, but timers and network answers still need frames.
constexpr int kMinimisedFrameRate = 10;

/// Sleeps away what is left of each frame. A late frame is not made up for by hurrying the next ones.
class Pacer {
public:
    /// Returns the time since the previous frame began.
    double AwaitNextFrame(int frameRate) {
        const auto period = std::chrono::duration_cast<Stopwatch::duration>(Seconds(1.0 / std::max(frameRate, 1)));
        const Stopwatch::time_point previous = _frameStart;
        _frameStart = std::max(previous + period, Stopwatch::now());
        std::this_thread::sleep_until(_frameStart);
        return Seconds(_frameStart - previous).count();
    }

private:
    Stopwatch::time_point _frameStart = Stopwatch::now();
};

void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Logger::Warning("[Application] Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace

void RunFrameLoop(Engine& engine, Window& window, PendingRenderer& pending) {
    Application& application = Application::Instance();
    application.OpeningUrl.Add(Owner::Run(), OpenInBrowser);
    Pacer pacer;
    double frameSeconds = Engine::kFrameSeconds;
    while (!application.QuitRequested()) {
        PumpEvents(window);
        const Rect viewport = window.Viewport();
        Device::Current().outputScale = viewport.Height() / Device::Current().screenSize.y;
        engine.Update(frameSeconds);
        if (!window.Minimised()) {
            Renderer& renderer = pending.Take();
            Guarded([&] { renderer.Draw(viewport, window.SizeInPixels()); });
            window.Present();
        }
        frameSeconds = pacer.AwaitNextFrame(window.Minimised() ? kMinimisedFrameRate : application.targetFrameRate);
    }
}

}  // namespace lantern
