/*
 * Turns SDL's events into calls on Input and Application. PumpEvents first brings SDL's text input
 * in line with the keyboard focus, then polls until SDL's queue is empty and hands each event to
 * Dispatch, which picks a translator by type. Positions leave here as screen pixels from the
 * bottom left, whatever units SDL gave them in. Pointer, key and text calls on Input only queue
 * the event for its next Deliver, while those on Application are made at once.
 */
#include "engine/host/WindowEvents.h"

#include <optional>

#include <SDL.h>

#include "engine/host/Application.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace lantern {

namespace {

// Finger ids are masked to zero or above in OnFinger, so none can be taken for the mouse.
constexpr int kMouse = -1;

// Printable keys give nothing here, because their characters arrive as SDL_TEXTINPUT.
std::optional<Key> EditingKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

void Paste() {
    char* text = SDL_GetClipboardText();
    // Type takes a std::string, so the text is copied before SDL's buffer, which the caller has to
    // free, is released.
    Input::Instance().Type(text);
    SDL_free(text);
}

void OnKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        // A held key goes back once, while held editing keys repeat.
        if (!event.repeat) Input::Instance().Back();
    } else if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        Paste();
    } else if (const auto key = EditingKey(code)) {
        Input::Instance().PressKey(*key);
    }
}

void OnMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = window.PointToScreen({event.x, event.y});
    Input& input = Input::Instance();
    event.state == SDL_PRESSED ? input.PointerDown(kMouse, position) : input.PointerUp(kMouse, position);
}

void OnWheel(const SDL_MouseWheelEvent& event, const Window& window) {
    Input::Instance().Wheel(window.PointToScreen({event.mouseX, event.mouseY}), {event.preciseX, event.preciseY});
}

void OnFinger(const SDL_TouchFingerEvent& event, const Window& window) {
    // SDL's finger id has 64 bits and may be negative; the mask keeps the low 31, so -1 becomes
    // 2147483647.
    const int id = static_cast<int>(event.fingerId & 0x7fffffff);
    // SDL gives a finger's place as a fraction of the window: 0.5 across one 800 points wide is
    // point 400.
    const Vec2 position = window.PointToScreen(Vec2(event.x, event.y) * window.SizeInPoints());
    if (event.type == SDL_FINGERDOWN) Input::Instance().PointerDown(id, position);
    if (event.type == SDL_FINGERMOTION) Input::Instance().PointerMove(id, position);
    if (event.type == SDL_FINGERUP) Input::Instance().PointerUp(id, position);
}

void OnWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::Instance().SetFocused(true);
    if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    // The release may go to another window, so no pointer may stay down.
    Input::Instance().CancelPointers();
    Application::Instance().SetFocused(false);
}

void Dispatch(const SDL_Event& event, const Window& window) {
    Input& input = Input::Instance();
    switch (event.type) {
        case SDL_QUIT: return Application::Instance().Quit();
        case SDL_WINDOWEVENT: return OnWindowEvent(event.window);
        case SDL_KEYDOWN: return OnKeyDown(event.key);
        // The text lives inside the event, which the next poll overwrites, so Input keeps its own
        // copy.
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        case SDL_TEXTEDITING: return input.Compose(event.edit.text);
        case SDL_MOUSEMOTION: return input.PointerMove(kMouse, window.PointToScreen({event.motion.x, event.motion.y}));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button, window);
        case SDL_MOUSEWHEEL: return OnWheel(event.wheel, window);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return OnFinger(event.tfinger, window);
        default: return;
    }
}

/// Keeps the input method on only while a field has the focus, and its candidate list below that field.
void FollowKeyboardFocus(const Window& window) {
    const Component* focus = Input::Instance().Focus();
    if ((focus != nullptr) == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!focus) return SDL_StopTextInput();
    const Rect bounds = focus->Object().WorldBounds();
    const glm::ivec2 topLeft = window.ScreenToPoint(Scene::Instance().WorldToScreen(bounds.At({0, 1})));
    const glm::ivec2 bottomRight = window.ScreenToPoint(Scene::Instance().WorldToScreen(bounds.At({1, 0})));
    // SDL wants a corner and a size: corners (100, 200) and (300, 240) give 100, 200, 200, 40.
    const SDL_Rect field{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&field);
}

}  // namespace

void PumpEvents(const Window& window) {
    FollowKeyboardFocus(window);
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event, window);
}

}  // namespace lantern
