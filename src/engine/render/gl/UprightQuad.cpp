/*
 * Recognises a quad that lies straight on the screen and maps between its pixels and its sprite's
 * coordinates. Of checks the six vertices and works out one scale per axis, which Showing divides
 * by and VertexAt multiplies by.
 */
#include "engine/render/gl/UprightQuad.h"

#include <algorithm>

#include <glm/common.hpp>

namespace lantern {

namespace {

/// `at` gives the points of a quad's six vertices.
bool IsUpright(const auto& at) {
    // The corners run 0, 1, 2 and then 2, 4, 0, compared exactly. Both sides must differ from
    // zero, since Of and Showing divide by them.
    return at(1) == Vec2(at(2).x, at(0).y) && at(4) == Vec2(at(0).x, at(2).y) && at(3) == at(2) && at(5) == at(0) &&
           at(0).x != at(2).x && at(0).y != at(2).y;
}

Rect Between(Vec2 a, Vec2 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

std::optional<UprightQuad> UprightQuad::Of(std::span<const UIVertex, Mesh::kQuadVertices> vertices,
                                           const Affine& toPixels) {
    const auto pixel = [&](int index) { return toPixels.Point(vertices[index].position); };
    const auto uv = [&](int index) { return Vec2(vertices[index].uv0); };
    const auto isLikeFirst = [&](const UIVertex& vertex) {
        return vertex.color == vertices[0].color && vertex.sprite == vertices[0].sprite;
    };
    if (!IsUpright(pixel) || !IsUpright(uv) || !std::ranges::all_of(vertices, isLikeFirst)) return std::nullopt;
    UprightQuad quad;
    quad._bounds = Between(pixel(0), pixel(2));
    // The quad keeps a pointer, so the vertices must outlive it.
    quad._first = vertices.data();
    quad._origin = pixel(0);
    // A mirrored sprite gives a negative scale. With uv from 0 to 0.5 over 100 pixels it is 0.005,
    // so uv 0.25 shows 50 pixels from the origin.
    quad._uvPerPixel = (uv(2) - uv(0)) / (pixel(2) - pixel(0));
    return quad;
}

Rect UprightQuad::Showing(const Rect& part) const {
    if (part.Empty()) return {};
    const auto pixel = [this](Vec2 uv) { return _origin + (uv - Vec2(_first->uv0)) / _uvPerPixel; };
    return Between(pixel(part.min), pixel(part.max)).Intersection(_bounds);
}

UIVertex UprightQuad::VertexAt(Vec2 point) const {
    UIVertex vertex = *_first;
    vertex.position = point;
    vertex.uv0 += Vec4((point - _origin) * _uvPerPixel, 0, 0);
    return vertex;
}

}  // namespace lantern
