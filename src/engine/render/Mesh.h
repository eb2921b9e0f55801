#pragma once

#include <array>
#include <vector>

#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"

namespace lantern {

/// One corner of a triangle, in its object's local space.
struct UIVertex {
    static constexpr int kNoSprite = -1;

    Vec2 position{0};
    Color color;
    /// x and y run over the sprite's stored pixels, from (0, 0) at the bottom left to (1, 1).
    Vec4 uv0{0};
    /// Only a material's shader sees these, and z and w of `uv0`.
    Vec4 uv1{0};
    Vec4 uv2{0};
    /// An index into the mesh's sprites; a triangle takes its first vertex's. Without one it is a solid colour.
    int sprite = kNoSprite;
};

/// What a graphic draws: a list of triangles and the sprites they show.
///
/// A mesh never learns where its sprites lie in the atlas, so it is built without GL and stays valid when the atlas
/// is repacked. Pixels made at run time, such as a glyph's, are drawn the same way: see `Sprite::FromPicture`.
class Mesh {
public:
    /// A quad is top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
    static constexpr int kQuadVertices = 6;
    static inline const Rect kWholeSprite{Vec2(0), Vec2(1)};

    std::vector<UIVertex> vertices;

    /// Keeps its memory.
    void Clear();
    void AddQuad(const Rect& rect, Color color, const SpriteRef& sprite = nullptr, const Rect& uv = kWholeSprite);
    /// The corners run clockwise from the top left.
    void AddQuad(const std::array<UIVertex, 4>& corners);

    /// The value for `UIVertex::sprite`. The mesh keeps the sprite alive until it is cleared.
    int Use(const SpriteRef& sprite);
    const std::vector<SpriteRef>& Sprites() const { return _sprites; }

    /// The box around all vertices.
    Rect Bounds() const;

private:
    std::vector<SpriteRef> _sprites;
};

}  // namespace lantern
