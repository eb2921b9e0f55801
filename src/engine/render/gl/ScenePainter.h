#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Atlas.h"
#include "engine/render/gl/Batcher.h"
#include "engine/render/gl/Occlusion.h"
#include "engine/scene/DrawList.h"

namespace lantern {

/// Turns the scene's graphics into triangles for the batcher, leaving out what cannot be seen.
class ScenePainter {
public:
    ScenePainter(Atlas& atlas, Batcher& batcher) : _atlas(atlas), _batcher(batcher) {}

    /// Returns whether something opaque fills the viewport, so that it needs no clearing.
    bool Paint(const Rect& viewport);

private:
    /// A graphic that shows in this frame.
    struct Layer {
        const Mesh* mesh;
        /// From local space to framebuffer pixels.
        Affine toPixels;
        Color tint;
        bool additive;
        BatchState state;
        bool fillsViewport;
    };

    struct Triangle {
        const Layer* layer;
        /// Their positions are in framebuffer pixels.
        std::array<UIVertex, 3> corners;
        /// None for a solid colour.
        const TextureRegion* region;
    };

    void CollectLayers();
    std::optional<Layer> LayerOf(const DrawItem& item) const;
    void CollectTriangles(const Layer& layer);
    void CollectWhole(const Layer& layer, std::span<const UIVertex, 3> corners);
    bool CollectUncovered(const Layer& layer, std::span<const UIVertex, Mesh::kQuadVertices> corners);
    Atlas::Entry* SpriteOf(const UIVertex& vertex) const;
    const TextureRegion* Want(Atlas::Entry* sprite, int level);
    void AddTriangle(const Triangle& triangle);

    Atlas& _atlas;
    Batcher& _batcher;
    DrawList _drawList;
    Rect _viewport;
    Affine _worldToPixels;
    Occlusion _occlusion;
    /// Both front to back.
    std::vector<Layer> _layers;
    std::vector<Triangle> _triangles;
    /// Of the layer whose triangles are being collected.
    std::vector<Atlas::Entry*> _sprites;
};

}  // namespace lantern
