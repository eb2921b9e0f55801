/*
 * Starts a game on its own data folder and plays it through the driver's text commands.
 * Construction ends only once the board is reached, so callers can measure at once. Commands sent
 * through Do throw on a refusal or an error, and the answers to its "frames" commands are sorted
 * into the series of a Frames.
 */
#include "Player.h"

#include <chrono>

#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Clock.h"
#include "ui/panels/UIKit.h"

namespace lantern {

namespace {

GameOptions OptionsAt(int level, const std::string& dataFolder) {
    GameOptions options = Driver::DefaultOptions();
    options.engine.device.dataFolder = dataFolder;
    options.settings.showLog = false;
    // The stored index counts from 0, so level 30 is written as 29.
    options.status = {{"IsCompleteTutorial", "true"},
                      {"IsTutorialHustle", "true"},
                      {"CurrentClassicLevelIndex", std::to_string(level - 1)}};
    return options;
}

bool IsBoardReady() {
    const GameHud* hud = GameManager::FindHud();
    // The HUD must be the top panel, since a popup over it would take the taps.
    return hud && hud == UIKit::GetTopPanel() && UIKit::IsPointEnabled() && GameManager::Instance().CanUseShuffle();
}

/// The button that leads on soonest; empty when there is none yet.
std::string WayOn(const Json& buttons) {
    // The order is the priority: with BtnClose and BtnPlay both present, BtnClose is tapped.
    for (const char* name : {"BtnAdClose", "BtnNext", "BtnTextClose", "BtnClose", "BtnPlay", "BtnClaim"}) {
        if (std::ranges::any_of(buttons, [&](const Json& button) { return button["name"] == name; })) return name;
    }
    return {};
}

void Record(const Json& answer, Frames& frames) {
    for (const double each : answer["frameMs"]) frames.frameMs.Add(each);
    for (const double each : answer["updateMs"]) frames.updateMs.Add(each);
    for (const double each : answer["drawCalls"]) frames.drawCalls.Add(each);
    for (const double each : answer["cpuMs"]) frames.cpuMs.Add(each);
    // A single floor figure comes with each answer, against one value per frame in the others.
    frames.floorMs.Add(answer["floorMs"]);
}

}  // namespace

Player::Player(int level) : _driver(OptionsAt(level, _dataFolder.Path())) {
    // The race's daily tip would cover the board.
    StatusUtil::SetHustlePopTime(Clock::Now().AddDays(1000));
    AwaitBoard();
}

Json Player::Do(std::string_view command) {
    Json answer = _driver.Execute(command);
    if (answer.contains("refused") || !answer["errors"].empty()) {
        throw std::runtime_error(fmt::format("\"{}\" answered {}", command, answer.dump()));
    }
    return answer;
}

void Player::Draw(int count, Frames& frames) {
    Record(Do(fmt::format("frames {}", count)), frames);
}

Frames Player::DrawAfter(const std::function<double()>& action, int count) {
    const auto start = std::chrono::steady_clock::now();
    const double setUpMs = action();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    Json answer = Do(fmt::format("frames {}", count));
    // If the action took 40 ms, 5 of them set-up, a first frame of 12 ms counts as 12 + 40 - 5 =
    // 47 ms.
    answer["frameMs"][0] = answer["frameMs"][0].get<double>() + spent.count() - setUpMs;
    Frames frames;
    Record(answer, frames);
    return frames;
}

void Player::AwaitBoard() {
    constexpr int kMostSeconds = 120;
    for (int second = 0; second < kMostSeconds; ++second) {
        // Time passes before each look, so a tap from the round before has a second to take
        // effect. After 120 rounds without a board the wait ends in an exception.
        Pass(1);
        if (IsBoardReady()) return;
        if (const std::string button = WayOn(Do("state")["buttons"]); !button.empty()) Do("tap " + button);
    }
    throw std::runtime_error("no way leads to the board from " + Do("state")["panels"].dump());
}

void Player::Pass(double seconds) {
    _driver.Wait(seconds);
    _mostTextureMb = std::max(_mostTextureMb, Do("draw")["textureMb"].get<double>());
}

}  // namespace lantern
