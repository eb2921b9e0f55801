#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "drive/Arguments.h"

namespace lantern {

using Json = nlohmann::json;

/// Runs the whole game without a window, on a clock of its own, one command at a time. See docs/driver.md.
class Driver {
public:
    /// Carries out a command and adds its members to `answer`.
    using Command = std::function<void(Arguments& arguments, Json& answer)>;
    /// Adds members to the answer of `state`.
    using StateReporter = std::function<void(Json& state)>;

    /// The options that give the same run every time.
    static GameOptions DefaultOptions();

    /// Starts the game and runs its first frame.
    explicit Driver(const GameOptions& options);

    Json Execute(std::string_view line);

    void Frame(double seconds = Engine::kFrameSeconds) { _game.GetEngine().Update(seconds); }
    void Wait(double seconds) { _game.GetEngine().RunFor(seconds); }

    // For the sets of commands in Commands.h.
    void Add(std::string name, Command command) { _commands[std::move(name)] = std::move(command); }
    void AddToState(StateReporter reporter) { _stateReporters.push_back(std::move(reporter)); }
    /// Appends to one of the lists that `log` answers with.
    void Record(const std::string& list, Json entry);

private:
    Game _game;
    std::map<std::string, Command> _commands;
    std::vector<StateReporter> _stateReporters;
    Json _log;
};

/// A screen point as the driver reports it: [X, Y], whole window pixels from the top left.
Json PointToJson(Vec2 screenPoint);
/// A screen rectangle as the driver reports it: [x, y, width, height], whole window pixels from the top left, the
/// pixels it touches at all; [0, 0, 0, 0] for nothing.
Json RectToJson(const std::optional<Rect>& screenRect);

}  // namespace lantern
