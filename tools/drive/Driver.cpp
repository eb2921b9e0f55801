/*
 * Turns a line of text into a call of the command named by its first word, and gives back a JSON
 * answer. The constructor lets each set of commands register its handlers, its reporters for
 * `state` and its listeners, which feed `log` through Record. `state` starts from fresh defaults
 * that the reporters fill in the order they were added, while the log gathers entries until it is
 * asked for.
 */
#include "drive/Driver.h"

#include <cmath>

#include <glm/common.hpp>

#include "drive/Commands.h"
#include "engine/host/Application.h"

namespace lantern {

namespace {

Json EmptyLog() {
    return {{"analytics", Json::array()},
            {"social", Json::array()},
            {"sounds", Json::array()},
            {"vibrations", Json::array()},
            {"urls", Json::array()}};
}

Json EmptyState() {
    return {{"panels", Json::array()},
            {"blocked", false},
            {"ad", ""},
            {"score", 0},
            {"combo", 0},
            {"tiles", Json::array()},
            {"texts", Json::array()},
            {"quit", Application::Instance().QuitRequested()}};
}

}  // namespace

GameOptions Driver::DefaultOptions() {
    return {.engine = {.now = DateTime::From(2026, 3, 2, 12)}};
}

Driver::Driver(const GameOptions& options) : _game(options), _log(EmptyLog()) {
    // The exchange hands out what has gathered and leaves empty lists, so an entry is answered
    // once.
    Add("log", [this](Arguments&, Json& answer) { answer = std::exchange(_log, EmptyLog()); });
    Add("state", [this](Arguments&, Json& answer) {
        answer = EmptyState();
        for (const StateReporter& report : _stateReporters) report(answer);
    });
    AddHostCommands(*this);
    AddInputCommands(*this);
    AddPanelCommands(*this);
    AddBoardCommands(*this);
    AddAdCommands(*this);
    AddDrawingCommands(*this);
    AddServiceCommands(*this);
    // Comes last, so that the listeners are already in place for what the first frame does. The
    // handlers hold the driver's address, so it must not move.
    Frame();
}

Json Driver::Execute(std::string_view line) {
    Json answer = Json::object();
    Guarded([&] {
        try {
            Arguments arguments(line);
            const std::string name = arguments.Empty() ? "" : arguments.Word();
            if (!_commands.contains(name)) throw Refusal(fmt::format("unknown command \"{}\"", name));
            _commands.at(name)(arguments, answer);
        } catch (const Refusal& refusal) {
            // Replaces the whole answer, so members that the handler wrote before refusing are
            // dropped.
            answer = {{"refused", refusal.what()}};
        }
    });
    // Added after the refusal is handled, so a refused command reports its faults too.
    answer["errors"] = Logger::TakeFaults();
    return answer;
}

void Driver::Record(const std::string& list, Json entry) {
    // A long run that never asks for the log must not grow with it.
    constexpr std::size_t kMostEntries = 10'000;
    Json& entries = _log[list];
    // At 10,000 entries the oldest 5,000 go and the new one makes 5,001, so the costly shift
    // happens once in thousands of calls.
    if (entries.size() == kMostEntries) entries.erase(entries.begin(), entries.begin() + kMostEntries / 2);
    entries.push_back(std::move(entry));
}

Json PointToJson(Vec2 screenPoint) {
    const Vec2 point = FlipVertically(screenPoint);
    return {std::lround(point.x), std::lround(point.y)};
}

Json RectToJson(const std::optional<Rect>& screenRect) {
    if (!screenRect || screenRect->Empty()) return {0, 0, 0, 0};
    const Vec2 topLeft = glm::floor(FlipVertically({screenRect->min.x, screenRect->max.y}));
    // Rounding the edges outwards keeps partly touched pixels: from 10.4 to 20.2 gives x 10 and
    // width 11.
    const Vec2 bottomRight = glm::ceil(FlipVertically({screenRect->max.x, screenRect->min.y}));
    const Vec2 size = bottomRight - topLeft;
    return {std::lround(topLeft.x), std::lround(topLeft.y), std::lround(size.x), std::lround(size.y)};
}

}  // namespace lantern
