#pragma once

#include <string>
#include <vector>

#include "engine/host/RunInstance.h"
#include "engine/host/Signal.h"
#include "engine/input/Pointer.h"

namespace lantern {

class Component;

/// Takes what the window or the driver reports and delivers it to the scene, in order, at the start of the next frame.
/// Positions are screen pixels from the bottom left.
class Input {
public:
    static Input& Instance() { return RunInstance<Input>(); }

    void PointerDown(int id, Vec2 position);
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position);
    /// Ends every touch without a click, as when the window loses focus.
    void CancelPointers();
    void Wheel(Vec2 position, Vec2 notches);
    void Back();
    void Type(std::string text);
    void Compose(std::string text);
    void PressKey(Key key);

    /// While off, a second finger is ignored.
    bool multiTouchEnabled = false;

    /// The raw touches of this frame, oldest first, including those that ended in it.
    const std::vector<Pointer>& Touches() const { return _pointers; }
    /// Whether the back key went down in this frame and nobody has taken it.
    bool BackPressed() const { return _backPressed; }
    /// Emitted before any update, for whatever covers the game: a listener may call `TakeBack`.
    Signal<> BackPressing;
    void TakeBack() { _backPressed = false; }

    /// Gives the keyboard to a component that is a `KeyboardHandler`, or to none. A press elsewhere takes it away, and
    /// so does the back key, which then does nothing more.
    void SetFocus(Component* component);
    Component* Focus() const;

    /// Called by the engine, once a frame.
    void Deliver();

private:
    Pointer* FindDown(int id);
    void DeliverDown(int id, Vec2 position);
    void DeliverBack();
    KeyboardHandler* Keyboard() const;

    std::vector<Action> _queue;
    std::vector<Pointer> _pointers;
    Ref<Component> _focus;
    bool _backPressed = false;
};

}  // namespace lantern
