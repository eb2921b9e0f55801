/*
 * Walks the draw list from the front, so that each upright quad can be cut down to what nearer
 * opaque ones leave showing, and hands the triangles to the batcher from the back. Graphics first
 * become layers; the walk ends at one that fills the viewport, since nothing behind it shows.
 * Layers then become triangles that point to their layer and atlas region, so the layers must be
 * complete before the first triangle is made. The atlas is committed after the sprites' regions
 * are asked for and before they are read.
 */
#include "engine/render/gl/ScenePainter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/host/Logger.h"
#include "engine/render/Graphic.h"
#include "engine/render/gl/UprightQuad.h"
#include "engine/scene/Scene.h"

namespace lantern {

namespace {

// Half a step of an 8-bit channel: less than this packs to 0.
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
    return mesh.vertices.size() == Mesh::kQuadVertices &&
           UprightQuad::Of(std::span(mesh.vertices).first<Mesh::kQuadVertices>(), toPixels);
}

/// Goes by the edge that is squeezed least, so that the parts of a sliced image match.
int MipLevel(std::span<const UIVertex, 3> corners, const Affine& toPixels, const Atlas::Entry* sprite) {
    if (!sprite) return 0;
    const Vec2 spriteTexels = sprite->pixels.Size(0);
    const auto squeeze = [&](const UIVertex& from, const UIVertex& to) {
        return glm::length(Vec2(to.uv0 - from.uv0) * spriteTexels) /
               glm::length(toPixels.Vector(to.position - from.position));
    };
    const float texelsPerPixel = std::min(squeeze(corners[0], corners[1]), squeeze(corners[1], corners[2]));
    // The threshold doubles with each level, 1.8, 3.6 and so on: 3 texels per pixel take level 1.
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
    // Clamped before it multiplies, or an alpha above 1 would brighten the colour. Red 1 at alpha
    // 0.5 packs to 128.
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
    _occlusion.Clear();
    for (const Layer& layer : _layers) CollectTriangles(layer);
    _atlas.Commit();
    // The list is front to back, but the batcher draws in the order given, so nearer triangles
    // must come last.
    std::for_each(_triangles.rbegin(), _triangles.rend(), [this](const Triangle& each) { AddTriangle(each); });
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
        // A material without a shader only lends its colour, so the layer stays with the plain
        // program and can share batches.
        if (material->Shader().empty()) layer.tint = layer.tint * material->GetColor("_Color");
        if (!material->Shader().empty()) layer.state.material = material;
    }
    layer.mesh = &graphic.GetMesh();
    // Whole pixels, since the batcher cuts the fractions off when it sets the scissor.
    layer.state.scissor = Snapped(_worldToPixels.Bounds(item.state.clip).Intersection(_viewport));
    const Rect shown = layer.toPixels.Bounds(layer.mesh->Bounds()).Intersection(layer.state.scissor);
    if (shown.Empty() || IsInvisible(*layer.mesh, layer.tint.a)) return std::nullopt;

    if (graphic.blend == BlendMode::Additive) {
        // The plain program passes the packed alpha on, so an alpha of 0 is enough to make it add.
        // A material's shader may write any alpha, so it needs real additive blending.
        layer.additive = !layer.state.material;
        if (layer.state.material) layer.state.blend = BatchState::Blend::Add;
    } else if (!layer.state.material && layer.tint.a >= 1 && Area(shown) > kWorthOwnCall * Area(_viewport) &&
               IsOpaque(*layer.mesh)) {
        layer.state.blend = BatchState::Blend::Off;
        // Bounds alone are not enough: a turned shape may have bounds that fill the viewport and
        // still leave its corners open.
        layer.fillsViewport = Snapped(shown) == _viewport && IsUprightRectangle(*layer.mesh, layer.toPixels);
    }
    return layer;
}

void ScenePainter::CollectTriangles(const Layer& layer) {
    // A vertex names its sprite by an index into the mesh's sprites, so this list must keep their
    // order.
    _sprites.clear();
    for (const SpriteRef& sprite : layer.mesh->Sprites()) _sprites.push_back(&_atlas.Find(sprite));
    const std::span vertices(layer.mesh->vertices);
    // Vertices that make no full triangle are left off: 8 become 6. Later triangles lie on top, so
    // the walk starts from the end.
    for (std::span rest = vertices.first(vertices.size() / 3 * 3); !rest.empty();) {
        const bool isDone =
            rest.size() >= Mesh::kQuadVertices && CollectUncovered(layer, rest.last<Mesh::kQuadVertices>());
        if (!isDone) CollectWhole(layer, rest.last<3>());
        rest = rest.first(rest.size() - (isDone ? Mesh::kQuadVertices : 3));
    }
}

// Leaves the occlusion alone both ways: the triangle is neither cut nor hides anything. The mip
// level is found from local corners, so it comes before they are moved to pixels.
void ScenePainter::CollectWhole(const Layer& layer, std::span<const UIVertex, 3> corners) {
    Atlas::Entry* sprite = SpriteOf(corners[0]);
    Triangle triangle{
        &layer, {corners[0], corners[1], corners[2]}, Want(sprite, MipLevel(corners, layer.toPixels, sprite))};
    for (UIVertex& corner : triangle.corners) corner.position = layer.toPixels.Point(corner.position);
    _triangles.push_back(triangle);
}

/// Takes only what shows of an upright quad, and notes what it hides in turn. Returns false for any other shape.
bool ScenePainter::CollectUncovered(const Layer& layer, std::span<const UIVertex, Mesh::kQuadVertices> corners) {
    const auto quad = layer.state.material ? std::nullopt : UprightQuad::Of(corners, layer.toPixels);
    if (!quad) return false;
    Atlas::Entry* sprite = SpriteOf(corners[0]);
    const int level = MipLevel(corners.first<3>(), layer.toPixels, sprite);
    // Asked before the quad covers anything, or it would hide itself.
    for (const auto& [min, max] : _occlusion.Uncovered(quad->Bounds().Intersection(layer.state.scissor))) {
        const UIVertex low = quad->VertexAt(min);
        const UIVertex high = quad->VertexAt(max);
        // Asked for within the loop, so a quad that is wholly hidden claims no region.
        const TextureRegion* region = Want(sprite, level);
        _triangles.push_back({&layer, {low, quad->VertexAt({min.x, max.y}), high}, region});
        _triangles.push_back({&layer, {high, quad->VertexAt({max.x, min.y}), low}, region});
    }
    // Light lets what is behind it shine through. A sprite covers only by its opaque core at the
    // level drawn, a solid colour by its whole bounds.
    if (!layer.additive && corners[0].color.a * layer.tint.a >= 1) {
        const Rect opaque = sprite ? quad->Showing(sprite->pixels.OpaqueCore(level)) : quad->Bounds();
        _occlusion.Cover(opaque.Intersection(layer.state.scissor));
    }
    // True means dealt with, even if nothing of the quad showed and no triangle was added.
    return true;
}

Atlas::Entry* ScenePainter::SpriteOf(const UIVertex& vertex) const {
    // An index past the end gives null, which stands for a solid colour.
    const auto index = static_cast<std::size_t>(vertex.sprite);
    return index < _sprites.size() ? _sprites[index] : nullptr;
}

const TextureRegion* ScenePainter::Want(Atlas::Entry* sprite, int level) {
    return sprite ? &_atlas.Want(*sprite, level) : nullptr;
}

void ScenePainter::AddTriangle(const Triangle& triangle) {
    const Layer& layer = *triangle.layer;
    const TextureRegion* region = triangle.region ? triangle.region : &_atlas.White();
    // Positions go from pixels to -1 to 1: in a viewport 800 wide that starts at 0, an x of 600
    // gives 0.5.
    const auto convert = [&](const UIVertex& corner) {
        return GpuVertex{
            .position = (corner.position - _viewport.min) / _viewport.Size() * 2.0f - 1.0f,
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
    const auto& corners = triangle.corners;
    _batcher.Add(state, {convert(corners[0]), convert(corners[1]), convert(corners[2])});
}

}  // namespace lantern
