/*
 * Turns commands into finger, wheel and key events, sends them to the shared Input and then runs a
 * frame, so that the next command finds their effect. `tap` takes a point or the name of a button,
 * which it looks up among the reachable ones. `state` lists those same buttons, so what it reports
 * can be used for the next tap.
 */
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/OnScreen.h"
#include "drive/Reach.h"
#include "engine/input/Input.h"

namespace lantern {

namespace {

// Apart from any finger that `down` is holding.
constexpr int kTappingFinger = -1;

// When several buttons share a name, the first in the hierarchy wins; the others have to be tapped
// by point. A covered button is refused just like one that does not exist.
Vec2 ButtonPoint(const std::string& name) {
    for (const ReachableButton& button : ReachableButtons()) {
        if (button.object->Name() == name) return button.screenPoint;
    }
    throw Refusal(fmt::format("no button \"{}\" can be reached", name));
}

void Tap(Driver& driver, Vec2 point) {
    Input::Instance().PointerDown(kTappingFinger, point);
    // The finger stays down for one frame, and the release is met by the frame that follows the
    // command, so a tap takes two frames.
    driver.Frame();
    Input::Instance().PointerUp(kTappingFinger, point);
}

Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> keys{
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},
        {"right", Key::Right},         {"up", Key::Up},         {"down", Key::Down},
        {"home", Key::Home},           {"end", Key::End},       {"enter", Key::Enter}};
    if (!keys.contains(name)) throw Refusal("unknown key " + name);
    return keys.at(name);
}

Input& FocusedInput() {
    if (!Input::Instance().Focus()) throw Refusal("no field has the focus");
    return Input::Instance();
}

void ReportButtons(Json& state) {
    state["buttons"] = Json::array();
    // Made once for the whole list, which holds because nothing changes the scene inside the loop.
    const OnScreen onScreen;
    for (const ReachableButton& button : ReachableButtons()) {
        state["buttons"].push_back({{"name", button.object->Name()},
                                    {"at", PointToJson(button.screenPoint)},
                                    {"rect", RectToJson(onScreen.Visible(*button.object))}});
    }
}

}  // namespace

void AddInputCommands(Driver& driver) {
    const auto add = [&driver](const char* name, const std::function<void(Arguments&)>& send) {
        // `send` is captured by copy because the command runs long after the caller's function
        // object is gone.
        driver.Add(name, [&driver, send](Arguments& arguments, Json&) {
            send(arguments);
            driver.Frame();
        });
    };
    const auto addFinger = [&add](const char* name, void (Input::*event)(int, Vec2)) {
        add(name, [event](Arguments& arguments) {
            // Read in a statement of its own, because C++ does not fix the order in which a call's
            // arguments are evaluated: `down 2 100 200` must take 2 as the finger before the point
            // is read.
            const int id = arguments.Integer();
            (Input::Instance().*event)(id, arguments.Point());
        });
    };

    addFinger("down", &Input::PointerDown);
    addFinger("move", &Input::PointerMove);
    addFinger("up", &Input::PointerUp);
    add("tap", [&driver](Arguments& arguments) {
        Tap(driver, arguments.NextIsNumber() ? arguments.Point() : ButtonPoint(arguments.Text()));
    });
    add("wheel", [](Arguments& arguments) {
        const Vec2 point = arguments.Point();
        Input::Instance().Wheel(point, {0, arguments.Number()});
    });
    add("type", [](Arguments& arguments) { FocusedInput().Type(arguments.Text()); });
    add("key", [](Arguments& arguments) { FocusedInput().PressKey(KeyNamed(arguments.Word())); });
    add("back", [](Arguments&) { Input::Instance().Back(); });
    driver.AddToState(ReportButtons);
}

}  // namespace lantern
