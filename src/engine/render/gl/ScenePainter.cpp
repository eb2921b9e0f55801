#include "engine/render/gl/ScenePainter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/host/Logger.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"

namespace lantern {

namespace {

constexpr float kLeastAlpha = 0.5f / 255;
/// A smaller mip level is taken when this many texels fall on a pixel. Just under 2 keeps the picture crisp.
constexpr float kMostTexelsPerPixel = 1.8f;
/// An opaque graphic over this share of the screen saves more by not blending than its own draw call costs.
constexpr float kWorthOwnCall = 0.1f;

float Area(const Rect& rect) {
    return rect.Width() * rect.Height();
}

Rect Snapped(const Rect& rect) {
    return {glm::round(rect.min), glm::round(rect.max)};
}

bool IsInvisible(const Mesh& mesh, float alpha) {
    return std::ranges::all_of(mesh.vertices,
                               [=](const UIVertex& vertex) { return vertex.color.a * alpha < kLeastAlpha; });
}

bool IsOpaque(const Mesh& mesh) {
    return std::ranges::all_of(mesh.Sprites(), &Sprite::opaque) &&
           std::ranges::all_of(mesh.vertices, [](const UIVertex& vertex) { return vertex.color.a >= 1; });
}

bool IsUprightRectangle(const Mesh& mesh, const Affine& toPixels) {
    if (mesh.vertices.size() != Mesh::kQuadVertices) return false;
    const auto at = [&](int index) { return toPixels.Point(mesh.vertices[index].position); };
    return at(1) == Vec2(at(2).x, at(0).y) && at(4) == Vec2(at(0).x, at(2).y) && at(3) == at(2) && at(5) == at(0);
}

/// Goes by the edge that is squeezed least, so that the parts of a sliced image match.
int MipLevel(std::span<const UIVertex, 3> corners, const Affine& toPixels, Vec2 spriteTexels) {
    const auto squeeze = [&](const UIVertex& from, const UIVertex& to) {
        return glm::length(Vec2(to.uv0 - from.uv0) * spriteTexels) /
               glm::length(toPixels.Vector(to.position - from.position));
    };
    const float texelsPerPixel = std::min(squeeze(corners[0], corners[1]), squeeze(corners[1], corners[2]));
    int level = 0;
    while (level + 1 < Texels::kMipLevels && texelsPerPixel > std::ldexp(kMostTexelsPerPixel, level)) ++level;
    return level;
}

/// With an alpha of 0, premultiplied blending adds: so light needs no batch of its own.
std::array<std::uint8_t, 4> Pack(Color color, bool adds) {
    const auto byte = [](float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and too hot for a call to lround.
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
    };
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(adds ? 0 : alpha)};
}

}  // namespace

bool ScenePainter::Paint(const Rect& viewport) {
    const Rect& screen = Scene::Instance().Root().LocalRect();
    const Vec2 scale = viewport.Size() / screen.Size();
    _viewport = viewport;
    _worldToPixels = {{scale.x, 0}, {0, scale.y}, viewport.min - screen.min * scale};
    CollectLayers();
    _triangles.clear();
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) CollectTriangles(*layer);
    _atlas.Commit();
    for (const Triangle& triangle : _triangles) AddTriangle(triangle);
    return !_layers.empty() && _layers.back().fillsViewport;
}

void ScenePainter::CollectLayers() {
    _layers.clear();
    const std::vector<DrawItem>& items = _drawList.Collect();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        Guarded([&] {
            if (const auto layer = LayerOf(*item)) _layers.push_back(*layer);
        });
        if (!_layers.empty() && _layers.back().fillsViewport) return;
    }
}

std::optional<ScenePainter::Layer> ScenePainter::LayerOf(const DrawItem& item) const {
    Graphic& graphic = *item.graphic;
    Layer layer{.toPixels = _worldToPixels * graphic.Object().WorldMatrix(), .tint = {1, 1, 1, item.state.alpha}};
    if (layer.tint.a < kLeastAlpha || layer.toPixels.Determinant() == 0) return std::nullopt;
    if (const Material* material = graphic.GetMaterial().get()) {
        if (material->Shader().empty()) layer.tint = layer.tint * material->GetColor("_Color");
        if (!material->Shader().empty()) layer.state.material = material;
    }
    layer.mesh = &graphic.GetMesh();
    layer.state.scissor = Snapped(_worldToPixels.Bounds(item.state.clip).Intersection(_viewport));
    const Rect shown = layer.toPixels.Bounds(layer.mesh->Bounds()).Intersection(layer.state.scissor);
    if (shown.Empty() || IsInvisible(*layer.mesh, layer.tint.a)) return std::nullopt;

    if (graphic.blend == BlendMode::Additive) {
        layer.additive = !layer.state.material;
        if (layer.state.material) layer.state.blend = BatchState::Blend::Add;
    } else if (!layer.state.material && layer.tint.a >= 1 && Area(shown) > kWorthOwnCall * Area(_viewport) &&
               IsOpaque(*layer.mesh)) {
        layer.state.blend = BatchState::Blend::Off;
        layer.fillsViewport = Snapped(shown) == _viewport && IsUprightRectangle(*layer.mesh, layer.toPixels);
    }
    return layer;
}

void ScenePainter::CollectTriangles(const Layer& layer) {
    _sprites.clear();
    for (const SpriteRef& sprite : layer.mesh->Sprites()) _sprites.push_back(&_atlas.Find(sprite));
    for (std::span rest(layer.mesh->vertices); rest.size() >= 3; rest = rest.subspan(3)) {
        Triangle& triangle = _triangles.emplace_back(Triangle{&layer, rest.first<3>(), nullptr});
        const auto index = static_cast<std::size_t>(rest[0].sprite);
        if (index >= _sprites.size()) continue;
        Atlas::Entry& sprite = *_sprites[index];
        triangle.region = &_atlas.Want(sprite, MipLevel(triangle.corners, layer.toPixels, sprite.pixels.Size(0)));
    }
}

void ScenePainter::AddTriangle(const Triangle& triangle) {
    const Layer& layer = *triangle.layer;
    const TextureRegion* region = triangle.region ? triangle.region : &_atlas.White();
    const auto convert = [&](const UIVertex& corner) {
        return GpuVertex{
            .position = (layer.toPixels.Point(corner.position) - _viewport.min) / _viewport.Size() * 2.0f - 1.0f,
            .texel = region->origin + Vec2(corner.uv0) * region->extent,
            .color = Pack(corner.color * layer.tint, layer.additive),
            .region = Vec4(region->origin, region->extent),
            .uv0 = corner.uv0,
            .uv1 = corner.uv1,
            .uv2 = corner.uv2,
        };
    };
    BatchState state = layer.state;
    state.texture = region->texture;
    const auto corners = triangle.corners;
    _batcher.Add(state, {convert(corners[0]), convert(corners[1]), convert(corners[2])});
}

}  // namespace lantern
