#include <cmath>
#include <span>

#include <glm/geometric.hpp>

#include "engine/host/Logger.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "ui/effects/CustomEffect.h"

namespace lantern {

namespace {

/// In z and w of uv0, it tells the shader that a vertex belongs to an underline.
constexpr float kBandMark = 7;

/// One side of a triangle: which way it runs, and how the texture moves along one unit of it. Zeros for no length.
struct Edge {
    Edge(const UIVertex& from, const UIVertex& to) {
        const float length = glm::length(to.position - from.position);
        if (length <= 0.00001f) return;
        direction = (to.position - from.position) / length;
        textureStep = Vec2(to.uv0 - from.uv0) / length;
    }

    Vec2 direction{0};
    Vec2 textureStep{0};
};

float Sign(bool positive) {
    return positive ? 1 : -1;
}

Rect BoxOf(Vec2 first, Vec2 second, Vec2 third) {
    return Rect{first, first}.Including(second).Including(third);
}

/// Pushes the corners outwards and the texture with them, so the picture keeps its scale and gains a margin.
void Grow(std::span<UIVertex, 3> corners, float width) {
    const Vec2 centre = BoxOf(corners[0].position, corners[1].position, corners[2].position).Center();
    const Rect texture = BoxOf(corners[0].uv0, corners[1].uv0, corners[2].uv0);
    Edge alongX(corners[0], corners[1]);
    Edge alongY(corners[1], corners[2]);
    if (std::abs(alongX.direction.x) <= std::abs(alongY.direction.x)) std::swap(alongX, alongY);
    for (UIVertex& corner : corners) {
        const Vec2 move = Vec2(Sign(corner.position.x > centre.x), Sign(corner.position.y > centre.y)) * width;
        corner.position += move;
        corner.uv0 += Vec4(alongX.textureStep * move.x * Sign(alongX.direction.x > 0) +
                               alongY.textureStep * move.y * Sign(alongY.direction.y > 0),
                           0, 0);
        corner.uv1 = Vec4(texture.min, texture.max);
    }
}

}  // namespace

void CustomEffect::ModifyMesh(Mesh& mesh) {
    if (mesh.vertices.empty()) return;
    GrowQuads(mesh);
    if (EnableGradient && EnableVertexColorMode) PaintGradient(mesh);
    if (auto* text = Object().GetComponent<Text>(); text && EnableUnderline) AddUnderline(mesh, *text);
}

void CustomEffect::GrowQuads(Mesh& mesh) {
    for (std::size_t i = 0; i + 3 <= mesh.vertices.size(); i += 3) {
        Grow(std::span(mesh.vertices).subspan(i).first<3>(), EnableOutline ? OutlineWidth : 0);
    }
    _vertexMinAndMax = mesh.Bounds();
}

void CustomEffect::PaintGradient(Mesh& mesh) const {
    const std::array corners{GradientColor1, GradientColor2, GradientColor4,
                             GradientColor4, GradientColor3, GradientColor1};
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Color& color = mesh.vertices[i].color;
        color = corners[i % corners.size()].WithAlpha(color.a);
    }
}

/// A band takes its ink from the middle of the font's asterisk.
void CustomEffect::AddUnderline(Mesh& mesh, Text& text) const {
    const SpriteRef star = text.GlyphSprite("*");
    if (!star) Logger::Warning("GetCharacterInfo failed");
    UIVertex ink{.color = UnderlineColor, .uv0 = Vec4(Vec2(star ? 0.5f : 0), kBandMark, kBandMark)};
    if (star) ink.sprite = mesh.Use(star);
    for (const TextLayout::Line& line : text.Layout().lines) {
        if (line.endCharacter <= line.firstCharacter) continue;
        const float top = line.top - line.height - UnderlineOffset + UnderlineHeight / 2;
        const Rect band{{line.left, top - UnderlineHeight}, {line.left + line.width, top}};
        for (const Vec2 corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 1), Vec2(1, 0), Vec2(0, 0)}) {
            ink.position = band.At(corner);
            mesh.vertices.push_back(ink);
        }
    }
}

}  // namespace lantern
