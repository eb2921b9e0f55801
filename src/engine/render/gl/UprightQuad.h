#pragma once

#include <optional>
#include <span>

#include "engine/render/Mesh.h"

namespace lantern {

/// A quad of one colour whose sides, and its sprite's, run along the screen's. It can be drawn piece by piece, and
/// can hide what is behind it.
class UprightQuad {
public:
    /// Nothing when the vertices are no such quad.
    static std::optional<UprightQuad> Of(std::span<const UIVertex, Mesh::kQuadVertices> vertices,
                                         const Affine& toPixels);

    /// In pixels.
    const Rect& Bounds() const { return _bounds; }
    /// Where a part of the sprite shows, which is given as a mesh's `uv0` is. Empty when it does not.
    Rect Showing(const Rect& part) const;
    /// The vertex at a point, whose position is in pixels too.
    UIVertex VertexAt(Vec2 point) const;

private:
    Rect _bounds;
    const UIVertex* _first = nullptr;
    /// Of the first vertex.
    Vec2 _origin{0};
    Vec2 _uvPerPixel{0};
};

}  // namespace lantern
