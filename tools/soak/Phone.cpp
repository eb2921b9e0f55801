/*
 * Keeps one driver alive from launch to quit and turns errors the game logs during a command into
 * a thrown finding. Frames, taps and commands all end in the same inspection, which records a
 * change of the top panel and checks the invariants. Options, tally and win count outlive the
 * driver, so they carry over from launch to launch. A launch must come before any frame, tap or
 * command, as these use the driver without asking whether it is there.
 */
#include "soak/Phone.h"

#include <thread>

#include "board/flow/GameManager.h"
#include "board/flow/LevelHooks.h"
#include "board/play/TutorialGameController.h"
#include "core/status/StatusUtil.h"
#include "desktop/services/ServiceLog.h"
#include "engine/host/Clock.h"
#include "engine/host/Dispatcher.h"
#include "engine/input/Input.h"
#include "ui/panels/UIKit.h"
#include "ui/panels/UIPanel.h"

namespace lantern {

void Phone::Launch() {
    // After an explicit Quit with a day away this returns at once, so the later clock set there is
    // kept.
    Quit();
    Trace("launch");
    // Start-up talks a lot, until the game itself turns the log off.
    Logger::SetEnabled(tracing);
    _driver.emplace(options);
    options.status.clear();
    // Each launch gets a seed of its own: a run that starts with 1 launches with 1, 2, 3.
    ++options.engine.seed;
    _invariants = {};
    tally.Count("runs", "launches");
    ServiceLog::Instance().Written.Add(Owner::Run(), [this](const ServiceLog::Record& record) {
        const bool isEvent = record.call == ServiceLog::kEvent && record.service == ServiceLog::kEventAnalytics;
        if (isEvent) tally.Count("events", std::string(record.name));
    });
    LevelHooks::Instance().LevelWon.Add(Owner::Run(), [this] {
        if (!dynamic_cast<const TutorialGameController*>(GameManager::Instance().Controller())) ++_levelsWon;
    });
    Inspect();
}

void Phone::Quit(TimeSpan away) {
    if (!_driver) return;
    options.engine.now = Clock::Now() + away;
    _driver.reset();
    // Comes after the driver is gone, so that faults raised while it shuts down count too.
    Invariants::CheckFaults();
}

void Phone::Frame(double seconds) {
    while (waitsForWorkers && Dispatcher::Instance().Working()) std::this_thread::yield();
    _driver->Frame(seconds);
    if (drawInterval > 0 && Clock::FrameCount() % drawInterval == 0) Do("draw");
    Inspect();
}

void Phone::Inspect() {
    const UIPanel* top = UIKit::GetTopPanel();
    if (top && top->Name() != _topPanel) {
        _topPanel = top->Name();
        tally.Count("panels", _topPanel);
        Trace("on top: {}", _topPanel);
    }
    _invariants.Check();
}

void Phone::Wait(double seconds) {
    constexpr double kLongFrame = 0.1;
    // 0.25 seconds pass as frames of 0.1, 0.1 and 0.05; zero or less passes no frame.
    for (; seconds > 0; seconds -= kLongFrame) Frame(std::min(seconds, kLongFrame));
}

void Phone::Tap(Vec2 screenPoint) {
    // Apart from any finger that is being held down.
    constexpr int kFinger = -1;
    Input::Instance().PointerDown(kFinger, screenPoint);
    Frame();
    Input::Instance().PointerUp(kFinger, screenPoint);
    Frame();
}

void Phone::Do(const std::string& command) {
    Trace("{}", command);
    const Json errors = _driver->Execute(command)["errors"];
    if (!errors.empty()) throw Finding("logged: {}", errors.dump());
    Inspect();
}

void Phone::PrintTrace(const std::string& line) {
    fmt::print(stderr, "{:9.3f} {}\n", Clock::RealTime(), line);
}

std::string Phone::Describe(const std::string& screenshot) {
    if (!_driver) return "the game is not running";
    if (!screenshot.empty()) _driver->Execute("shot " + screenshot);
    Json state = _driver->Execute("state");
    state["tiles"] = state["tiles"].size();
    state["level"] = StatusUtil::CurrentClassicLevelIndex() + 1;
    state["time"] = Clock::RealTime();
    // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw and the report
    // would be lost.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace lantern
