/*
 * Drives the running game with command lines and turns its JSON answers into what a test asks for.
 * Launch builds a fresh driver from the options, Execute passes it a line, and the queries read
 * the state or the log anew at each call. Await moves the game on in small steps until a condition
 * holds, and AwaitPanel and Tap are built on it. A line needs a launched game.
 */
#include "support/Scenario.h"

#include <algorithm>

#include "drive/Reach.h"
#include "engine/host/Clock.h"

namespace lantern {

void Scenario::Launch() {
    Quit();
    driver.emplace(options);
    // The given status goes into one start. A later Launch carries on from what the game has
    // saved, unless a test gives values again.
    options.status.clear();
}

void Scenario::Quit() {
    // Read while the driver still exists, so the next start goes on from this time instead of
    // going back.
    if (driver) options.engine.now = Clock::Now();
    driver.reset();
    // Collected after the driver is gone, so that faults logged during the shutdown fail the test
    // too.
    for (const std::string& fault : Logger::TakeFaults()) ADD_FAILURE() << fault;
}

Json Scenario::Execute(const std::string& line) {
    Json answer = driver.value().Execute(line);
    EXPECT_EQ(answer["errors"], Json::array()) << "after: " << line;
    if (answer.contains("refused")) throw std::runtime_error(line + ": " + answer["refused"].get<std::string>());
    return answer;
}

std::string Scenario::TopPanel() {
    const Json panels = State()["panels"];
    return panels.empty() ? "" : panels.back();
}

std::string Scenario::TextOf(std::string_view name) {
    const Json texts = State()["texts"];
    const auto found = std::ranges::find_if(texts, [&](const Json& text) { return text["name"] == name; });
    return found == texts.end() ? "" : found->at("text");
}

bool Scenario::Shows(std::string_view words) {
    const Json texts = State()["texts"];
    return std::ranges::any_of(texts, [&](const Json& text) { return text["text"] == words; });
}

std::vector<std::string> Scenario::Texts(std::string_view name) {
    std::vector<std::string> found;
    const Json texts = State()["texts"];
    for (const Json& text : texts) {
        if (text["name"] == name) found.push_back(text["text"]);
    }
    return found;
}

std::vector<Json> Scenario::Reported(std::string_view name) {
    std::vector<Json> found;
    const Json events = Do("log")["analytics"];
    for (const Json& event : events) {
        if (event["name"] == name) found.push_back(event["params"]);
    }
    return found;
}

bool Scenario::CanTap(std::string_view button) {
    return std::ranges::any_of(ReachableButtons(), [&](const auto& each) { return each.object->Name() == button; });
}

void Scenario::Await(std::string_view what, const std::function<bool()>& done, double seconds) {
    const double deadline = Clock::RealTime() + seconds;
    while (!done()) {
        if (Clock::RealTime() > deadline) {
            throw std::runtime_error(fmt::format("waited in vain for {}; open: {}", what, State()["panels"].dump()));
        }
        // The condition is tested again after this wait and before the deadline is, so a success
        // in the last step still counts.
        Do("wait 0.1");
    }
}

void Scenario::AwaitPanel(const std::string& name) {
    Await(name, [&] { return TopPanel() == name && State()["blocked"] == false; });
}

void Scenario::Tap(std::string_view button) {
    // A button that is still flying in may have left the point by the time the finger lifts.
    std::optional<Vec2> lastSeen;
    Await(button, [&] {
        const auto buttons = ReachableButtons();
        const auto found = std::ranges::find(buttons, button, [](const auto& each) { return each.object->Name(); });
        const auto seen = found == buttons.end() ? std::nullopt : std::optional(found->screenPoint);
        const auto before = std::exchange(lastSeen, seen);
        // Needs two sightings in a row, so a Tap moves the game on by at least 0.1 seconds. A
        // shift of 12 across and 5 down makes 17 and passes; 30 across does not.
        return seen && before && std::abs(seen->x - before->x) + std::abs(seen->y - before->y) < 20;
    });
    Do("tap {}", button);
}

}  // namespace lantern
