#include "engine/input/Pointer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/host/Device.h"
#include "engine/host/Logger.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Scene.h"

namespace lantern {

namespace {

/// About a millimetre, so that a finger's tremble during a tap is not a drag on any screen.
float DragThreshold() {
    return std::max(5.0f, Device::Current().dpi / 25);
}

template <class Handler>
void Send(SceneObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // By index, because a handler may add a component.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
        if (handler) Guarded([&] { (handler->*method)(event); });
    }
}

}  // namespace

Vec2 PointerEvent::WorldPosition() const {
    return Scene::Instance().ScreenToWorld(position);
}

void Pointer::Press(SceneObject* hit) {
    _pressed = HandlerObject<PressHandler>(hit);
    _dragged = HandlerObject<DragHandler>(hit);
    Send(_pressed, &PressHandler::OnPointerDown, _event);
}

void Pointer::Move(Vec2 position) {
    if (position == _event.position) return;
    _event.delta = position - _event.position;
    _event.position = position;
    if (_phase != TouchPhase::Began) _phase = TouchPhase::Moved;
    if (!_dragging && _dragged && glm::distance(position, _event.pressPosition) >= DragThreshold()) BeginDrag();
    if (_dragging) Send(_dragged, &DragHandler::OnDrag, _event);
}

void Pointer::BeginDrag() {
    _dragging = true;
    Send(_dragged, &DragHandler::OnBeginDrag, _event);
    if (_pressed == _dragged) return;
    // A list that starts to scroll lets go of the button under the finger.
    Send(_pressed, &PressHandler::OnPointerUp, _event);
    _pressed = nullptr;
}

void Pointer::Release(TouchPhase phase) {
    _phase = phase;
    const bool clicks =
        phase == TouchPhase::Ended && _pressed && _pressed == HandlerObject<PressHandler>(HitTest().At(Position()));
    Send(_pressed, &PressHandler::OnPointerUp, _event);
    if (clicks) Send(_pressed, &PressHandler::OnPointerClick, _event);
    if (_dragging) Send(_dragged, &DragHandler::OnEndDrag, _event);
}

}  // namespace lantern
