/*
 * Queues each reported event as an action and runs the queue in Deliver, so handlers are called at
 * one point of the frame. Hit tests and focus lookups happen inside the actions and so see the
 * scene as earlier events left it. Pointer events go through the Pointer with that id, and text
 * and keys to the focused component.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/input/HitTest.h"

namespace lantern {

void Input::PointerDown(int id, Vec2 position) {
    _queue.emplace_back([=, this] { DeliverDown(id, position); });
}

void Input::PointerMove(int id, Vec2 position) {
    _queue.emplace_back([=, this] {
        if (Pointer* pointer = FindDown(id)) pointer->Move(position);
    });
}

void Input::PointerUp(int id, Vec2 position) {
    // Release tests for a click at the pointer's last position, so the release point has to be set
    // first. This may also start a drag.
    PointerMove(id, position);
    _queue.emplace_back([=, this] {
        if (Pointer* pointer = FindDown(id)) pointer->Release(TouchPhase::Ended);
    });
}

void Input::CancelPointers() {
    _queue.emplace_back([this] {
        for (Pointer& pointer : _pointers) {
            if (pointer.IsDown()) pointer.Release(TouchPhase::Canceled);
        }
    });
}

void Input::Wheel(Vec2 position, Vec2 notches) {
    _queue.emplace_back([=] {
        const SceneObject* object = HandlerObject<WheelHandler>(HitTest().At(position));
        if (object) object->GetComponent<WheelHandler>()->OnWheel(notches);
    });
}

void Input::Back() {
    _queue.emplace_back([this] { DeliverBack(); });
}

void Input::Type(std::string text) {
    _queue.emplace_back([this, text = std::move(text)] {
        if (KeyboardHandler* keyboard = Keyboard()) keyboard->OnText(text);
    });
}

void Input::Compose(std::string text) {
    _queue.emplace_back([this, text = std::move(text)] {
        if (KeyboardHandler* keyboard = Keyboard()) keyboard->OnComposition(text);
    });
}

void Input::PressKey(Key key) {
    _queue.emplace_back([=, this] {
        if (KeyboardHandler* keyboard = Keyboard()) keyboard->OnKey(key);
    });
}

void Input::SetFocus(Component* component) {
    if (_focus == component) return;
    auto* previous = dynamic_cast<KeyboardHandler*>(_focus.Get());
    _focus = component;
    if (previous) Guarded([previous] { previous->OnFocusLost(); });
}

Component* Input::Focus() const {
    return _focus && _focus->IsActiveAndEnabled() ? _focus.Get() : nullptr;
}

KeyboardHandler* Input::Keyboard() const {
    return dynamic_cast<KeyboardHandler*>(Focus());
}

void Input::Deliver() {
    _backPressed = false;
    // Focus is null for a disabled component too, which is told here that it lost the keyboard.
    if (!Focus()) SetFocus(nullptr);
    // Pointers that ended stayed for one frame, so that Touches could show them.
    std::erase_if(_pointers, [](const Pointer& pointer) { return !pointer.IsDown(); });
    for (Pointer& pointer : _pointers) pointer._phase = TouchPhase::Stationary;
    // The queue is emptied first: what a handler adds waits for the next frame and cannot disturb
    // this loop.
    for (const Action& event : std::exchange(_queue, {})) Guarded(event);
}

Pointer* Input::FindDown(int id) {
    const auto found = std::ranges::find_if(_pointers, [id](auto& each) { return each.Id() == id && each.IsDown(); });
    return found == _pointers.end() ? nullptr : &*found;
}

void Input::DeliverDown(int id, Vec2 position) {
    // Its release was lost, perhaps outside the window.
    if (Pointer* stale = FindDown(id)) stale->Release(TouchPhase::Canceled);
    if (!multiTouchEnabled && std::ranges::any_of(_pointers, &Pointer::IsDown)) return;

    SceneObject* hit = HitTest().At(position);
    // A press on the focused object or below it keeps the focus; one that hits nothing drops it.
    if (_focus && !(hit && hit->IsWithin(_focus->Object()))) SetFocus(nullptr);
    _pointers.emplace_back(id, position).Press(hit);
}

void Input::DeliverBack() {
    if (Focus()) {
        SetFocus(nullptr);
        return;
    }
    // Set before the signal, or a listener's TakeBack would be undone.
    _backPressed = true;
    BackPressing.Emit();
}

}  // namespace lantern
