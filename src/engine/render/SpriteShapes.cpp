/*
 * Turns sprites into quads: whole, in nine slices or as a swept sector. The whole and sector
 * shapes first narrow the frame to the trimmed part, while slices divide the full frame.
 * AddCropped cuts positions and texture coordinates alike against the window; the sector takes no
 * window and builds its own vertices.
 */
#include "engine/render/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lantern {

namespace {

Vec2 FractionOf(const Rect& rect, Vec2 point) {
    return (point - rect.min) / rect.Size();
}

void AddCropped(Mesh& mesh, const SpriteRef& sprite, Color color, const Rect& rect, const Rect& uv,
                const Rect& window) {
    const Rect shown = rect.Intersection(window);
    // A border of 0 gives cells of no width or height; leaving here keeps FractionOf from dividing
    // by that.
    if (shown.Empty()) return;
    mesh.AddQuad(shown, color, sprite, {uv.At(FractionOf(rect, shown.min)), uv.At(FractionOf(rect, shown.max))});
}

/// Cell (column, row) of the three-by-three grid that the borders `low` and `high` cut `rect` into.
Rect GridCell(const Rect& rect, Vec2 low, Vec2 high, int column, int row) {
    const std::array lines{rect.min, rect.min + low, rect.max - high, rect.max};
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

/// Where a hand from the centre leaves the unit square.
Vec2 RimPoint(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the point out to the square's edge: an eighth of a
    // turn gives the corner (1, 1), a quarter gives (1, 0.5).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

Rect TrimmedFrame(const SpriteRef& sprite, const Rect& frame) {
    if (!sprite) return frame;
    const Vec2 scale = frame.Size() / sprite->size;
    const Insets& trim = sprite->trim;
    return {frame.min + Vec2(trim.left, trim.bottom) * scale, frame.max - Vec2(trim.right, trim.top) * scale};
}

void AddSprite(Mesh& mesh, const SpriteRef& sprite, Color color, const Rect& frame, const Rect& window) {
    AddCropped(mesh, sprite, color, TrimmedFrame(sprite, frame), Mesh::kWholeSprite, window);
}

void AddSlicedSprite(Mesh& mesh, const SpriteRef& sprite, Color color, const Rect& frame, float borderScale,
                     const Rect& window) {
    if (!sprite || sprite->slice == Insets{}) return AddSprite(mesh, sprite, color, frame, window);
    const Vec2 low(sprite->slice.left, sprite->slice.bottom);
    const Vec2 high(sprite->slice.right, sprite->slice.top);
    Vec2 scale(borderScale);
    for (const int axis : {0, 1}) {
        const float borders = low[axis] + high[axis];
        // Each axis shrinks alone. Borders of 20 and 20 in a frame 30 wide get a scale of 0.75, so
        // they take 15 each and the middle column vanishes.
        if (borders * borderScale > frame.Size()[axis]) scale[axis] = frame.Size()[axis] / borders;
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect uv = GridCell(Mesh::kWholeSprite, low / sprite->size, high / sprite->size, column, row);
            AddCropped(mesh, sprite, color, GridCell(frame, low * scale, high * scale, column, row), uv, window);
        }
    }
}

void AddSpriteSector(Mesh& mesh, const SpriteRef& sprite, Color color, const Rect& frame, float turns) {
    // Eighths of a turn never cross a corner.
    constexpr float kStep = 0.125f;
    const Rect rect = TrimmedFrame(sprite, frame);
    const int index = mesh.Use(sprite);
    const auto vertex = [&](Vec2 uv) {
        return UIVertex{.position = rect.At(uv), .color = color, .uv0 = Vec4(uv, 0, 0), .sprite = index};
    };
    const auto rim = [&](float sweep) {
        return vertex(RimPoint(std::copysign(std::min(sweep, std::abs(turns)), turns)));
    };
    // One quad for each quarter begun, with rim() holding back points beyond the sweep. For 0.3
    // turns the second quad has its rim at 0.25, 0.3 and 0.3, which is just a triangle; 0 turns
    // add nothing.
    for (int quarter = 0; static_cast<float>(quarter) * 2 * kStep < std::abs(turns); ++quarter) {
        const float from = static_cast<float>(quarter) * 2 * kStep;
        mesh.AddQuad({vertex(Vec2(0.5f)), rim(from), rim(from + kStep), rim(from + 2 * kStep)});
    }
}

}  // namespace lantern
