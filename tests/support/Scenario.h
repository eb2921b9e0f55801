#pragma once

#include <optional>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/host/Logger.h"
#include "engine/host/TemporaryFolder.h"

namespace lantern {

/// A screen as a player holds it: its size in pixels and its density.
struct ScreenShape {
    Vec2 size;
    float dpi;
};

/// The phone, the long phone and the tablet, on which every screen must look right.
inline const ScreenShape kScreenShapes[] = {{{1080, 1920}, 440}, {{1080, 2400}, 440}, {{1536, 2048}, 264}};

/// Plays the whole game through the driver. A refusal or an error in any answer fails the test.
class Scenario : public testing::Test {
protected:
    Scenario() {
        options.engine.device.dataFolder = dataFolder.Path();
        options.engine.timeZone = "UTC";
    }
    ~Scenario() override { Quit(); }

    /// For the next launch.
    void UseScreen(const ScreenShape& shape) {
        options.engine.device.screenSize = shape.size;
        options.engine.device.dpi = shape.dpi;
    }

    /// Stores a status value before the next launch only.
    void Given(const std::string& key, const Json& value) { options.status.emplace_back(key, value.dump()); }

    /// Starts the game. If it is running, it quits first, and the wall clock goes on from there.
    void Launch();
    void Quit();

    template <class... Args>
    Json Do(fmt::format_string<Args...> command, const Args&... args) {
        return Execute(fmt::vformat(command, fmt::make_format_args(args...)));
    }
    Json State() { return Do("state"); }
    Json Status(const std::string& key) { return Do("status")["status"].at(key); }

    std::vector<std::string> Panels() { return State()["panels"]; }
    std::string TopPanel();
    /// Of the top panel or a toast; empty when no text of that name is shown.
    std::string TextOf(std::string_view name);
    /// Whether the top panel or a toast shows these words.
    bool Shows(std::string_view words);
    /// The texts of that name that the top panel shows, in drawing order.
    std::vector<std::string> Texts(std::string_view name);
    /// The parameters of each report of that name since the last look at the log.
    std::vector<Json> Reported(std::string_view name);
    bool CanTap(std::string_view button);
    /// Runs frames until `done`. Throws, which ends the test, when that takes longer than `seconds` of game time.
    void Await(std::string_view what, const std::function<bool()>& done, double seconds = 20);
    /// Until that panel is on top and input is free.
    void AwaitPanel(const std::string& name);
    /// Taps the button as soon as a finger can reach it.
    void Tap(std::string_view button);

    TemporaryFolder dataFolder;
    GameOptions options = Driver::DefaultOptions();
    std::optional<Driver> driver;

private:
    Json Execute(const std::string& line);
};

}  // namespace lantern
