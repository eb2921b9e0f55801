#include "screens/rating/SliderStar.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/GEvents.h"
#include "engine/host/Bus.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace lantern {

LANTERN_COMPONENT(CellStar);
LANTERN_COMPONENT(SliderStar);

namespace {

// How far from the outer stars' centres a drag may start, in screen points.
constexpr float kReach = 100;
constexpr float kReachRight = 200;

Vec2 ScreenPointOf(const CellStar& star) {
    return Scene::Instance().WorldToScreen(star.Object().WorldPosition());
}

}  // namespace

void SliderStar::CheckLayout() const {
    if (stars.empty()) throw std::runtime_error("a star slider needs stars");
}

void SliderStar::OnEnable() {
    _wasTouched = !Input::Instance().Touches().empty();
    _isDragging = false;
}

void SliderStar::Update() {
    const std::vector<Pointer>& touches = Input::Instance().Touches();
    const bool wasTouched = std::exchange(_wasTouched, !touches.empty() && touches.front().IsDown());
    if (_isFinish || touches.empty()) return;
    const Pointer& touch = touches.front();
    // A mouse can go down and move, or even come up again, within one frame.
    if (!wasTouched) Follow(touch.Position(), TouchPhase::Began);
    Follow(touch.Position(), touch.Phase());
}

void SliderStar::Follow(Vec2 point, TouchPhase phase) {
    const bool wasDragging = _isDragging;
    if (phase == TouchPhase::Began || phase == TouchPhase::Stationary) _isDragging |= CheckTouchAvailable(point);
    if (phase == TouchPhase::Canceled) _isDragging = false;
    if (!_isDragging || phase == TouchPhase::Began || (phase == TouchPhase::Stationary && wasDragging)) return;
    CheckStarIntersections(point);
    if (phase == TouchPhase::Ended) Finish();
}

bool SliderStar::CheckTouchAvailable(Vec2 point) const {
    const Vec2 first = ScreenPointOf(*stars.front());
    const Vec2 last = ScreenPointOf(*stars.back());
    return point.x >= first.x - kReach && point.x <= last.x + kReachRight && std::abs(point.y - first.y) <= kReach;
}

void SliderStar::CheckStarIntersections(Vec2 point) {
    // A star lights once the finger is nearer to it than to the star before it: a tap on the left half of the fifth
    // star means five.
    float previousX = ScreenPointOf(*stars.front()).x;
    for (CellStar* star : stars) {
        const float x = ScreenPointOf(*star).x;
        const bool lit = star == stars.front() || point.x >= (previousX + x) / 2;
        lit ? star->LightUp() : star->LightDown();
        previousX = x;
    }
}

void SliderStar::Finish() {
    _isDragging = false;
    _isFinish = true;
    const auto lit = std::ranges::count_if(stars, [](const CellStar* star) { return star->IsLit(); });
    Bus::Send(GEvent_RateUs{.StarCount = static_cast<int>(lit)});
}

}  // namespace lantern
