#pragma once

#include <string_view>

#include "engine/scene/Geometry.h"

namespace lantern {

// A component takes input by also deriving from one of these. A pointer's events go to the graphic it hits, or to the
// nearest object above that has an enabled handler of the kind.

/// One finger, or the mouse. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int id = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since this pointer's previous event.
    Vec2 delta{0};

    Vec2 WorldPosition() const;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Always follows a down: at the release, or when something else starts to drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, when the pointer is released over the object it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// Once the pointer has moved beyond the drag threshold.
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// In notches; up and right are positive.
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter };

/// Gets the keyboard while it has the focus; see `Input::SetFocus`.
class KeyboardHandler {
public:
    /// Typed, pasted or committed by the input method, as UTF-8.
    virtual void OnText(std::string_view text) = 0;
    /// What the input method is still composing; empty when it has finished.
    virtual void OnComposition(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~KeyboardHandler() = default;
};

}  // namespace lantern
