/*
 * Starts, steps and ends a run. A frame goes from clock and screen through queued work and input
 * to the scene's updates, and then to layout, so that each stage sees what the earlier ones
 * changed in that frame.
 */
#include "engine/Engine.h"

#include <cmath>

#include "engine/host/Application.h"
#include "engine/host/Clock.h"
#include "engine/host/Dispatcher.h"
#include "engine/host/Random.h"
#include "engine/input/Input.h"
#include "engine/motion/Scheduler.h"
#include "engine/resources/Resources.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/Scene.h"

namespace lantern {

Engine::Engine(const EngineOptions& options) {
    detail::EndRun();
    Device::Current() = options.device;
    Dispatcher::Instance();
    Clock::Configure(options.now, options.timeZone);
    Random::Seed(options.seed);
    Resources::SetFolder(options.contentFolder);
}

Engine::~Engine() {
    // Announced first, while the scene and the run instances still exist for the listeners.
    Application::Instance().Quitting.Emit();
    Dispatcher::Instance().Stop();
    Scene::Instance().Clear();
    Scheduler::Instance().Clear();
    detail::EndRun();
    Logger::SetEnabled(true);
}

void Engine::Update(double realSeconds) {
    Scene& scene = Scene::Instance();
    Clock::BeginFrame(realSeconds);
    scene.FitToScreen();
    Dispatcher::Instance().Drain();
    Input::Instance().Deliver();

    scene.Update();
    Scheduler::Instance().Update();

    scene.LateUpdate();
    LayoutPass::Run();

    scene.EndFrame();
}

void Engine::RunFor(double seconds) {
    // Rounded, since the division may land just below a whole number: 0.5 s gives 30 frames, 0.01
    // s gives 1, and 0.008 s none.
    for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) Update();
}

}  // namespace lantern
