/*
 * Turns drags, wheel notches, jumps and leftover speed into changes of the subclass's offset.
 * Input handlers act at once or store a velocity or wheel distance, and `LateUpdate` plays out
 * what was stored. Distances pass through `Move`, which drops the axes that are switched off.
 * Range and clamping are computed afresh from the content's size, so they follow content that
 * grows or shrinks.
 */
#include "engine/controls/Scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "engine/host/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace lantern {

namespace {

// Rates are of exponential decay, per second.
constexpr float kFriction = 2.2f;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 20;
constexpr float kVelocityMemoryRate = 25;
/// In layout units, and those per second.
constexpr float kWheelNotch = 160;
constexpr float kRestDistance = 0.5f;
constexpr float kRestSpeed = 10;
/// How much of a pull beyond the end the content follows, at first.
constexpr float kGive = 0.5f;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void Scroller::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("elastic", elastic);
    fields("inertia", inertia);
}

void Scroller::Awake() {
    if (!_bar) return;
    _bar->Dragged.Add(UntilDestroyed(), [this](float fraction) {
        Vec2 offset = Offset();
        // The fraction is of the handle's way, which stands for the whole range: 0.25 of a range
        // of 800 scrolls by 200.
        offset[_bar->Direction()] += fraction * Range()[_bar->Direction()];
        JumpTo(offset);
    });
}

void Scroller::OnDisable() {
    StopMovement();
    _dragging = false;
}

Vec2 Scroller::Range() const {
    return glm::max(ContentSize() - Viewport().Size(), 0.0f);
}

Vec2 Scroller::Clamped(Vec2 offset) const {
    return glm::clamp(offset, Vec2(0), Range());
}

void Scroller::Move(Vec2 distance) {
    distance *= Axes();
    if (distance != Vec2(0)) SetOffset(Offset() + distance);
}

void Scroller::JumpTo(Vec2 offset) {
    StopMovement();
    Move(Clamped(offset) - Offset());
    OnTakenOver();
}

Vec2 Scroller::NormalizedPosition() const {
    // The lower bound avoids a division by zero when the content fits; the result is then (0, 1),
    // the top left.
    const Vec2 progress = Clamped(Offset()) / glm::max(Range(), kRestDistance);
    return {progress.x, 1 - progress.y};
}

void Scroller::SetNormalizedPosition(Vec2 position) {
    // The range depends on the content's size, so measuring has to come first.
    MeasureContent();
    JumpTo(Vec2(position.x, 1 - position.y) * Range());
}

void Scroller::OnBeginDrag(const PointerEvent& /*event*/) {
    StopMovement();
    _dragging = true;
    OnTakenOver();
}

void Scroller::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const Vec2 moved = Viewport().WorldMatrix().Inverse().Vector(event.delta / Scene::Instance().PixelsPerUnit());
    const Vec2 pull(-moved.x, moved.y);
    const Vec2 overshoot = Offset() - Clamped(Offset());
    const Vec2 within = Clamped(Offset() + pull) - Clamped(Offset());
    // The further out, the less the content follows: 100 beyond the end of a 400 viewport gives
    // 0.5 * (1 - 200 / 400) = 0.25, so a pull of 40 moves it 10. It never falls below 0.05.
    const Vec2 give = kGive * glm::max(1.0f - 2.0f * glm::abs(overshoot) / glm::max(Viewport().Size(), 1.0f), 0.1f);
    const Vec2 distance = elastic ? within + (pull - within) * give : within;
    _draggedThisFrame += distance;
    Move(distance);
}

void Scroller::OnEndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
    if (!inertia) StopMovement();
}

void Scroller::OnWheel(Vec2 notches) {
    // Most mice have one wheel, which moves a row as well as a column.
    const Vec2 distance = Vec2(vertical ? notches.x : notches.x - notches.y, -notches.y) * kWheelNotch;
    _velocity = Vec2(0);
    // Cut to what is left before the end: at 900 of 1000, a notch of 160 leaves 100 to go, so
    // notches do not pile up beyond it.
    _wheelDistance = Clamped(Offset() + _wheelDistance + distance) - Clamped(Offset());
    OnTakenOver();
}

void Scroller::LateUpdate() {
    const float seconds = Clock::UnscaledDeltaTime();
    // Emptied even in a frame without duration, which returns before the division below.
    const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
    if (seconds <= 0) return;
    if (_dragging) {
        // A running average of the finger's speed. A finger that rests before it lifts lets the
        // average fade, so the content is not flung.
        _velocity = glm::mix(dragged / seconds, _velocity, Decay(kVelocityMemoryRate, seconds));
    } else {
        if (IsCaughtByFinger()) StopMovement();
        Coast(seconds);
    }
    if (_bar) ShowBar();
}

bool Scroller::IsCaughtByFinger() const {
    return std::ranges::any_of(Input::Instance().Touches(), [this](const Pointer& finger) {
        return finger.Phase() == TouchPhase::Began &&
               Viewport().WorldBounds().Contains(Scene::Instance().ScreenToWorld(finger.Position()));
    });
}

void Scroller::Coast(float seconds) {
    const Vec2 overshoot = Offset() - Clamped(Offset());
    Vec2 distance(0);
    for (const Axis axis : {kHorizontal, kVertical}) {
        // Decay alone would never quite arrive, so the last half unit is covered in one step.
        const bool arriving = std::abs(_wheelDistance[axis]) < kRestDistance;
        const float wheeled = _wheelDistance[axis] * (arriving ? 1 : 1 - Decay(kWheelRate, seconds));
        _wheelDistance[axis] -= wheeled;
        distance[axis] = wheeled + CoastAlong(axis, overshoot[axis], seconds);
    }
    Move(elastic ? distance : Clamped(Offset() + distance) - Offset());
}

float Scroller::CoastAlong(Axis axis, float overshoot, float seconds) {
    float& velocity = _velocity[axis];
    if (std::abs(velocity) < kRestSpeed && std::abs(overshoot) < kRestDistance) {
        velocity = 0;
        // Lands exactly on the end, so that the next frame finds an overshoot of zero.
        return -overshoot;
    }
    if (overshoot == 0) {
        velocity *= Decay(kFriction, seconds);
        return velocity * seconds;
    }
    // A critically damped spring, solved exactly so that a long frame cannot make it swing.
    const float drive = (velocity + kSpringRate * overshoot) * seconds;
    velocity = (velocity - kSpringRate * drive) * Decay(kSpringRate, seconds);
    // From 100 beyond the end and at rest, 0.1 seconds give a drive of 140 and a decay of about
    // 0.247: 240 * 0.247 leaves 59, so the content moves back by about 41.
    return (overshoot + drive) * Decay(kSpringRate, seconds) - overshoot;
}

void Scroller::ShowBar() const {
    const Axis axis = _bar->Direction();
    const float range = Range()[axis];
    // Content that fits needs no bar, and its range would be too small to divide by.
    _bar->Object().SetActive(range > kRestDistance);
    if (range > kRestDistance) _bar->Show(Viewport().Size()[axis] / ContentSize()[axis], Offset()[axis] / range);
}

}  // namespace lantern
