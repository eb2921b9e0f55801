/*
 * Builds the outline inside the mesh's own vertex list, one CopyPass for each copy. Each pass
 * turns the newest set of originals into a shifted, tinted copy and appends the originals again,
 * so they end up last, behind none of the copies. The number of copies follows from effectDistance
 * at every rebuild.
 */
#include "ui/effects/TestOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(TestOutline);

namespace {

constexpr std::size_t kQuad = Mesh::kQuadVertices;
constexpr std::size_t kTopLeft = 0;
constexpr std::size_t kTopRight = 1;
constexpr std::size_t kBottomRight = 2;
constexpr std::size_t kBottomLeft = 4;

float TallestEdge(const std::vector<UIVertex>& vertices) {
    float tallest = 0;
    for (std::size_t quad = 0; quad + kQuad <= vertices.size(); quad += kQuad) {
        const auto y = [&](std::size_t corner) { return vertices[quad + corner].position.y; };
        // One height is shared by the whole text, so a glyph lower than the tallest stops short of
        // the full gradualColor.
        tallest = std::max({tallest, y(kTopLeft) - y(kBottomLeft), y(kTopRight) - y(kBottomRight)});
    }
    return tallest;
}

}  // namespace

void TestOutline::SetRepeatRender(int copies) {
    _repeatRender = std::clamp(copies, 1, RENDER_LIMITED);
}

void TestOutline::ModifyMesh(Mesh& mesh) {
    const float distance = std::hypot(effectDistance.x, effectDistance.y);
    // A distance of 6 gives 7.2, rounded up to 8 copies, and 0 is clamped to 1. From about 30 on,
    // the clamp holds the number at RENDER_LIMITED.
    SetRepeatRender(static_cast<int>(std::ceil(distance * 1.2f / (distance + 6) * RENDER_LIMITED)));
    const std::size_t count = mesh.vertices.size();
    const float tallest = TallestEdge(mesh.vertices);
    // Room for all copies and the originals: 60 vertices with 8 copies end as 540. Reserving once
    // spares reallocations during the passes.
    mesh.vertices.reserve(count * (_repeatRender + 1));
    const int stepDegrees = 360 / _repeatRender;
    for (int copy = 0; copy < _repeatRender; ++copy) {
        const float angle = static_cast<float>(copy * stepDegrees) * std::numbers::pi_v<float> / 180;
        // Each pass appends `count` vertices, so the originals for this one start at `copy *
        // count`.
        CopyPass(mesh.vertices, copy * count, Vec2(std::cos(angle), std::sin(angle)) * effectDistance.x, tallest);
    }
}

void TestOutline::CopyPass(std::vector<UIVertex>& vertices, std::size_t start, Vec2 offset, float tallest) const {
    float foot = 0;
    for (std::size_t i = start, end = vertices.size(); i < end; ++i) {
        // The foot is read before this quad's vertices move, while `up` below uses the moved
        // position. A copy shifted upwards therefore leans more towards gradualColor, and the
        // clamp catches those that leave the range.
        if ((i - start) % kQuad == 0 && i + kQuad <= end) foot = vertices[i + kBottomLeft].position.y;
        vertices.push_back(vertices[i]);
        // Taken only after push_back, which would invalidate the reference if the vector had to
        // grow.
        UIVertex& copy = vertices[i];
        copy.position += offset;
        const float up = tallest > 0 ? std::clamp((copy.position.y - foot) / tallest, 0.0f, 1.0f) : 0;
        const Color color = effectColor + (gradualColor - effectColor) * up;
        copy.color = color.WithAlpha(color.a * (useGraphicAlpha ? copy.color.a : 1));
    }
}

void TestOutline::Describe(Fields& fields) {
    Shadow::Describe(fields);
    fields("gradualColor", gradualColor);
}

}  // namespace lantern
