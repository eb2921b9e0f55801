/*
 * Implements the rectangle and affine arithmetic behind placing, clipping and hit testing.
 */
#include "engine/scene/Geometry.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace lantern {

// Rectangles that do not meet give one whose `min` passes its `max`, which `Empty` reports.
Rect Rect::Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Rect Rect::Including(Vec2 point) const {
    return {glm::min(min, point), glm::max(max, point)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = glm::cos(glm::radians(degrees));
    const float sine = glm::sin(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    // Half the extent of the turned box on each world axis. A 4 by 2 rectangle turned by 90
    // degrees gives (1, 2), so a box 2 wide and 4 high.
    const Vec2 reach = (glm::abs(xAxis * rect.Width()) + glm::abs(yAxis * rect.Height())) * 0.5f;
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // `Vector` uses only the axes, so it can run before the inverse has its origin.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace lantern
