#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Lifetime.h"

namespace lantern {

class SceneObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger from its touch to its release, and the objects it is pressing and dragging.
class Pointer {
public:
    Pointer(int id, Vec2 position) : _event{id, position, position} {}

    int Id() const { return _event.id; }
    Vec2 Position() const { return _event.position; }
    /// What happened to it last in this frame.
    TouchPhase Phase() const { return _phase; }
    bool IsDown() const { return _phase != TouchPhase::Ended && _phase != TouchPhase::Canceled; }

private:
    friend class Input;

    void Press(SceneObject* hit);
    void Move(Vec2 position);
    void Release(TouchPhase phase);
    void BeginDrag();

    PointerEvent _event;
    TouchPhase _phase = TouchPhase::Began;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    bool _dragging = false;
};

}  // namespace lantern
