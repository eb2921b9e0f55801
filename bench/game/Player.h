#pragma once

#include <functional>

#include "Figures.h"
#include "drive/Driver.h"
#include "engine/host/TemporaryFolder.h"

namespace lantern {

/// What the driver's `frames` measured.
struct Frames {
    Series frameMs, updateMs, drawCalls, floorMs, cpuMs;

    double TimesFloor() const { return frameMs.Median() / floorMs.Median(); }
};

/// A game of its own, with a player who is past the tutorials and has a board in front of them.
class Player {
public:
    /// `level` counts from 1.
    explicit Player(int level);

    /// Throws when the command meets an error.
    Json Do(std::string_view command);
    void Draw(int count, Frames& frames);
    /// The frames that follow `action`, whose own time counts towards the first. `action` answers how many
    /// milliseconds of it only set the measure up, and those do not count.
    Frames DrawAfter(const std::function<double()>& action, int count);
    /// Lets time go by, and draws only the last frame of it.
    void Pass(double seconds);
    /// Taps through whatever covers the board, drawing a frame every second.
    void AwaitBoard();
    /// Of the frames that `Pass` drew.
    double MostTextureMb() const { return _mostTextureMb; }

private:
    TemporaryFolder _dataFolder;
    Driver _driver;
    double _mostTextureMb = 0;
};

}  // namespace lantern
