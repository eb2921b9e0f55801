/*
 * Controls what surrounds the game: its time, its focus and the background work it waits for.
 * `wait` advances the game by a given time, whereas `settle` sleeps in real time and runs frames
 * until the dispatcher is idle. Listeners set up here also record sounds and opened links for
 * `log`, whichever command causes them.
 */
#include <chrono>
#include <thread>

#include "core/status/StatusUtil.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/host/Application.h"
#include "engine/host/Clock.h"
#include "engine/host/Dispatcher.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"

namespace lantern {

namespace {

using namespace std::chrono_literals;

/// An answer may start the next transfer, so this goes on until a frame leaves nothing under way.
void Settle(Driver& driver) {
    // One limit for the whole call, in real time, not a fresh one for each round.
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    const Dispatcher& dispatcher = Dispatcher::Instance();
    do {
        while (dispatcher.Working() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
        // Tested in each round, so it also ends a chain of frames that keep starting new work.
        if (std::chrono::steady_clock::now() >= deadline) throw Refusal("work is still under way after two minutes");
        // Runs at least once, even if nothing was under way at the start.
        driver.Frame();
    } while (dispatcher.Busy());
}

void SetFocus(Driver& driver, bool focused) {
    // Held fingers are let go before the application hears of the loss, so a press begun by `down`
    // does not last through it.
    if (!focused) Input::Instance().CancelPointers();
    Application::Instance().SetFocused(focused);
    driver.Frame();
}

}  // namespace

void AddHostCommands(Driver& driver) {
    driver.Add("wait", [&driver](Arguments& arguments, Json&) {
        const double seconds = arguments.Number();
        if (seconds < 0) throw Refusal("time runs only forwards");
        driver.Wait(seconds);
    });
    driver.Add("settle", [&driver](Arguments&, Json&) { Settle(driver); });
    // Unlike `wait`, this takes negative seconds as well, and it runs no frame.
    driver.Add("clock",
               [](Arguments& arguments, Json&) { Clock::ShiftWallClock(TimeSpan::FromSeconds(arguments.Number())); });
    driver.Add("focus", [&driver](Arguments& arguments, Json&) { SetFocus(driver, arguments.OnOrOff()); });
    // Parsed again so that the status is nested in the answer as JSON, not as one quoted string.
    driver.Add("status", [](Arguments&, Json& answer) { answer["status"] = Json::parse(StatusUtil::ToJson()); });
    driver.Add("resources", [](Arguments&, Json& answer) {
        answer = {{"sprites", Resources::SpriteNames()},
                  {"sounds", Resources::NamesIn("sounds")},
                  {"layouts", Resources::NamesIn("layouts")}};
    });

    Audio::Instance().Played.Add(Owner::Run(), [&driver](const std::string& name) { driver.Record("sounds", name); });
    Application::Instance().OpeningUrl.Add(Owner::Run(),
                                           [&driver](const std::string& url) { driver.Record("urls", url); });
}

}  // namespace lantern
