/*
 * Collects triangles and the sprites they refer to by index. Quads end up as six plain vertices,
 * so modifiers can treat the list as loose triangles.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace lantern {

void Mesh::Clear() {
    vertices.clear();
    _sprites.clear();
}

void Mesh::AddQuad(const Rect& rect, Color color, const SpriteRef& sprite, const Rect& uv) {
    const int index = Use(sprite);
    const auto corner = [&](bool right, bool top) {
        const auto of = [&](const Rect& box) {
            return Vec2(right ? box.max.x : box.min.x, top ? box.max.y : box.min.y);
        };
        return UIVertex{.position = of(rect), .color = color, .uv0 = Vec4(of(uv), 0, 0), .sprite = index};
    };
    AddQuad({corner(false, true), corner(true, true), corner(true, false), corner(false, false)});
}

void Mesh::AddQuad(const std::array<UIVertex, 4>& corners) {
    // Two triangles share the diagonal from top left to bottom right, corners 0 and 2.
    for (const int corner : {0, 1, 2, 2, 3, 0}) vertices.push_back(corners[corner]);
}

int Mesh::Use(const SpriteRef& sprite) {
    if (!sprite) return UIVertex::kNoSprite;
    // For a sprite not found, the index equals the old count, which is the place `push_back` then
    // gives it.
    const auto index = std::ranges::find(_sprites, sprite) - _sprites.begin();
    if (index == std::ssize(_sprites)) _sprites.push_back(sprite);
    return static_cast<int>(index);
}

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    // Starting from an empty box at the origin would wrongly take in (0, 0).
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const UIVertex& vertex : vertices) bounds = bounds.Including(vertex.position);
    return bounds;
}

}  // namespace lantern
