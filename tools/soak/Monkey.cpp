/*
 * Sends random inputs to the game in fits and, after each fit, may hand the phone to a player who
 * wins a level or matches pairs, so that a game that can no longer be played shows. Within a fit,
 * fingers may stay down and the focus, the clock and the ads may change, so HandOver tidies up
 * before it lets the board rest and checks it. Two things carry over from one input to the next:
 * where each finger is held, and the face last aimed at.
 */
#include "soak/Monkey.h"

#include "board/flow/GameManager.h"
#include "board/play/GameController.h"
#include "board/tiles/CellTile.h"
#include "core/console/LogWindow.h"
#include "engine/host/Application.h"
#include "engine/host/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace lantern {
namespace {

/// Under an ad, the game rests wherever it was.
bool IsBoardRunning() {
    return IsBoardReady() && Clock::TimeScale() > 0;
}

}  // namespace

void Monkey::Run(int inputs) {
    while (inputs > 0) {
        // A fit is never longer than what is left: with 500 inputs to go and a fit of 200, 300
        // remain.
        for (int fit = std::min(inputs, _random.Range(1, 300)); fit > 0; --fit, --inputs) {
            SendInput();
            Pause();
            if (Application::Instance().QuitRequested() || OneIn(5000)) {
                // A new launch has seen no finger go down. Without this, MoveFinger could send it
                // a move or a release with no press before it.
                _fingers = {};
                _phone.Launch();
            }
        }
        HandOver();
    }
}

void Monkey::SendInput() {
    struct Kind {
        const char* name;
        int perThousand;
        void (Monkey::*send)();
    };
    static constexpr Kind kKinds[] = {{"tap", 170, &Monkey::TapAnywhere},
                                      {"tile", 230, &Monkey::TapTile},
                                      {"button", 80, &Monkey::TapButton},
                                      {"drag", 80, &Monkey::Drag},
                                      {"finger", 380, &Monkey::MoveFinger},
                                      {"back", 25, &Monkey::PressBack},
                                      {"focus", 15, &Monkey::ChangeFocus},
                                      {"clock", 5, &Monkey::JumpClock},
                                      {"keyboard-or-wheel", 13, &Monkey::UseKeyboardOrWheel},
                                      {"ad-trouble", 2, &Monkey::SpoilAd}};
    // The shares add up to 1000, so some kind takes every draw. A draw of 450 falls to 280 after
    // tap, to 50 after tile and to -30 at button, which is sent.
    int draw = _random.Range(0, 1000);
    for (const Kind& kind : kKinds) {
        draw -= kind.perThousand;
        if (draw >= 0) continue;
        _phone.tally.Count("inputs", kind.name);
        return (this->*kind.send)();
    }
}

/// Inputs that follow without a pause may arrive in the same frame.
void Monkey::Pause() {
    if (OneIn(100))
        _phone.Wait(_random.Range(0.0f, 2.0f));
    else if (OneIn(4))
        _phone.Frame(_random.Range(0.001f, 0.25f));
}

// Each held finger is released where it was last, and the same exchange empties its slot. The time
// scale goes back to 1 only if it is above 0, because 0 is the rest under an ad and must be left
// alone.
void Monkey::LetGo() {
    for (int id = 0; id < std::ssize(_fingers); ++id) {
        if (const auto point = std::exchange(_fingers[id], std::nullopt)) Input::Instance().PointerUp(id, *point);
    }
    _phone.Do("focus on");
    // The player knows no way around the developer's console and slow motion.
    if (Clock::TimeScale() > 0) Clock::SetTimeScale(1);
    for (LogWindow* console : Scene::Instance().Root().GetComponentsInChildren<LogWindow>()) console->toggle_on = false;
}

void Monkey::HandOver() {
    LetGo();
    if (IsBoardRunning()) _phone.Wait(6);
    // Asked again, because the six seconds may have brought an ad or taken the board away.
    if (IsBoardRunning()) Invariants::CheckQuietBoard();
    if (OneIn(5)) {
        // The next fit falls on the celebration and the pop-ups that follow a win.
        _player.WinLevels(1);
        for (int steps = _random.Range(0, 25); steps > 0; --steps) _player.Step();
    } else if (OneIn(2)) {
        _player.MatchPairs(_random.Range(1, 6));
    }
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    _phone.Trace("tap {:.0f} {:.0f}", point.x, point.y);
    // Down and up fall in the same frame. Taps and drags use ids below 0, while MoveFinger holds
    // those from 0 up, so neither lifts the other's finger.
    Input::Instance().PointerDown(-1, point);
    Input::Instance().PointerUp(-1, point);
    _phone.Frame();
}

void Monkey::TapTile() {
    const Vec2 point = TilePoint();
    _phone.Trace("tap face {} at {:.0f} {:.0f}", _face, point.x, point.y);
    _phone.Tap(point);
}

void Monkey::TapButton() {
    const std::vector<ReachableButton> buttons = ReachableButtons();
    if (buttons.empty()) return TapAnywhere();
    // Up to two at the same moment, or one twice.
    const int fingers = OneIn(4) ? 2 : 1;
    std::vector<Vec2> points;
    for (int finger = 0; finger < fingers; ++finger) {
        const ReachableButton button = AnyOf(buttons);
        _phone.Trace("press {} with finger {}", button.object->Name(), finger);
        _phone.tally.Count("buttons", button.object->Name());
        Input::Instance().PointerDown(-1 - finger, points.emplace_back(button.screenPoint));
    }
    _phone.Frame();
    // Each release goes to the point of its press, even if the button has moved or gone in the
    // frame between.
    for (int finger = 0; finger < fingers; ++finger) Input::Instance().PointerUp(-1 - finger, points[finger]);
    _phone.Frame();
}

void Monkey::Drag() {
    const Vec2 from = OneIn(4) ? AnyPoint() : TilePoint();
    const Vec2 to = OneIn(4) ? AnyPoint() : TilePoint();
    _phone.Trace("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
    Input& input = Input::Instance();
    input.PointerDown(-1, from);
    // A tile is held where the finger is when the drag begins.
    input.PointerMove(-1, from + Vec2(20, 0));
    _phone.Frame();
    input.PointerMove(-1, to);
    _phone.Frame();
    input.PointerUp(-1, to);
}

void Monkey::MoveFinger() {
    const int id = _random.Range(0, static_cast<int>(_fingers.size()));
    std::optional<Vec2>& finger = _fingers[id];
    // A finger that is down lifts half the time and otherwise moves. One that is up can only go
    // down.
    if (finger && OneIn(2)) {
        _phone.Trace("up {}", id);
        return Input::Instance().PointerUp(id, *std::exchange(finger, std::nullopt));
    }
    const Vec2 point = OneIn(3) ? AnyPoint() : TilePoint();
    _phone.Trace("{} {} {:.0f} {:.0f}", finger ? "move" : "down", id, point.x, point.y);
    finger ? Input::Instance().PointerMove(id, point) : Input::Instance().PointerDown(id, point);
    finger = point;
}

void Monkey::PressBack() {
    _phone.Do("back");
}

void Monkey::ChangeFocus() {
    const bool focused = Application::Instance().Focused();
    // Forgotten with no release sent, so the next use of each finger starts with a press.
    if (focused) _fingers = {};
    _phone.Do(focused ? "focus off" : "focus on");
}

void Monkey::JumpClock() {
    constexpr float kDay = 86'400;
    const float reach = AnyOf(std::array{60.0f, 600.0f, 3600.0f, 3600.0f, kDay, 3 * kDay, 400 * kDay});
    // For a reach of 3600 this jumps anywhere from half an hour back to an hour ahead.
    _phone.Do(fmt::format("clock {:.0f}", _random.Range(-reach / 2, reach)));
}

void Monkey::UseKeyboardOrWheel() {
    // Typing needs something in focus; without it the wheel turns instead. The long number typed
    // is one below the smallest 32-bit int.
    if (Input::Instance().Focus()) {
        return _phone.Do(
            AnyOf(std::array{"type Ann", "type 麻将 🀄", "type مرحبا", "type <b>{0}%s\"\\", "type -2147483649",
                             "type 7", "key backspace", "key left", "key delete", "key enter"}));
    }
    const Vec2 point = AnyPoint();
    _phone.Do(fmt::format("wheel {:.0f} {:.0f} {}", point.x, point.y, _random.Range(-20, 21)));
}

void Monkey::SpoilAd() {
    const char* trouble = AnyOf(std::array{"fail-load", "fail-display", "expire"});
    _phone.Do(fmt::format("ad {} {}", trouble, AnyOf(std::array{"banner", "interstitial", "rewarded"})));
}

Vec2 Monkey::AnyPoint() {
    // A little beyond the screen, where a mouse can go.
    return Device::Current().screenSize * Vec2{_random.Range(-0.02f, 1.02f), _random.Range(-0.02f, 1.02f)};
}

Vec2 Monkey::TilePoint() {
    const GameController* board = GameManager::Instance().Controller();
    if (!board) return AnyPoint();
    // Three times in four only free tiles count, and in half of those cases only ones with the
    // last face, so that taps often make a pair. If no tile qualifies, the point is random.
    const bool mustBeFree = !OneIn(4);
    const bool mustMatch = mustBeFree && OneIn(2);
    std::vector<const CellTile*> tiles;
    for (const auto& [pos, tile] : board->Tiles()) {
        if (mustBeFree && !tile->GetClickMaskState()) continue;
        if (!mustMatch || tile->GetTileValue() == _face) tiles.push_back(tile.Get());
    }
    if (tiles.empty()) return AnyPoint();
    const CellTile& tile = *AnyOf(tiles);
    _face = tile.GetTileValue();
    return Scene::Instance().WorldToScreen(tile.Object().WorldPosition());
}

}  // namespace lantern
