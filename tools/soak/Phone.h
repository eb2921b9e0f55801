#pragma once

#include <optional>
#include <string>

#include "drive/Driver.h"
#include "soak/Invariants.h"
#include "soak/Tally.h"

namespace lantern {

/// The game on one device, over any number of launches, with the invariants checked after every frame.
class Phone {
public:
    /// Prints every input and every change of the top panel, to follow the way to a finding.
    bool tracing = false;
    /// Waiting for the workers in each frame makes a run repeatable; it cannot be done while one of them hangs.
    bool waitsForWorkers = true;
    /// Draws every so many frames; 0 for never.
    int drawInterval = 0;
    GameOptions options;
    Tally tally;

    explicit Phone(GameOptions gameOptions) : options(std::move(gameOptions)) {}

    /// If the game is running, it quits first.
    void Launch();
    /// The wall clock goes on from here at the next launch, `away` later.
    void Quit(TimeSpan away = {});

    void Frame(double seconds = Engine::kFrameSeconds);
    /// Passes the time in long frames, as a slow device would.
    void Wait(double seconds);
    void Tap(Vec2 screenPoint);
    /// Any command of the driver, which may refuse it.
    void Do(const std::string& command);

    template <class... Args>
    void Trace(fmt::format_string<Args...> format, const Args&... args) const {
        if (tracing) PrintTrace(fmt::vformat(format, fmt::make_format_args(args...)));
    }
    /// What is on the screen, for the report of a finding. With a path, also as a picture.
    std::string Describe(const std::string& screenshot);
    /// Levels won past the tutorial, over all launches, as the game tells of each win. The stored count would not do:
    /// at its ceiling it holds still.
    int LevelsWon() const { return _levelsWon; }

private:
    static void PrintTrace(const std::string& line);
    void Inspect();

    std::optional<Driver> _driver;
    Invariants _invariants;
    std::string _topPanel;
    int _levelsWon = 0;
};

}  // namespace lantern
