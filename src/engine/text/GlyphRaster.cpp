/*
 * Chooses how finely a text's glyphs are drawn and places them on the pixel grid. `For` derives
 * the density from the pose, the screen and the font size; `AddQuad` then fetches each glyph's
 * sprite at that density and adds it to the mesh in local units.
 */
#include "engine/text/GlyphRaster.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/host/Device.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphCache.h"

namespace lantern {

namespace {

constexpr float kTolerance = 1e-3f;
constexpr float kSmallestScale = 0.5f;
constexpr float kStepsPerDoubling = 2;
constexpr float kMostPixelsPerEm = 512;
/// In larger text, half a pixel of uneven spacing does not show.
constexpr float kLargestPhasedEm = 48;

// Rounds up to a power of the square root of two: 1.1 becomes about 1.41. The tolerance keeps a
// scale a hair above 1 at 1, and the lower bound keeps zero out of the logarithm.
float NextScaleStep(float scale) {
    const float doublings = std::log2(std::max(kSmallestScale, scale)) - kTolerance;
    return std::exp2(std::ceil(doublings * kStepsPerDoubling) / kStepsPerDoubling);
}

}  // namespace

GlyphRaster GlyphRaster::For(const Pose& pose, int fontSize) {
    const Scene& scene = Scene::Instance();
    const Affine& world = pose.WorldMatrix();
    const float density = scene.PixelsPerUnit() * Device::Current().outputScale *
                          NextScaleStep(std::max(glm::length(world.xAxis), glm::length(world.yAxis)));
    const float densest = kMostPixelsPerEm / static_cast<float>(std::max(fontSize, 1));
    const bool plain = glm::distance(world.xAxis, Vec2(1, 0)) + glm::distance(world.yAxis, Vec2(0, 1)) < kTolerance;
    // Text that is turned, scaled or held to the densest size does not match screen pixels one to
    // one, so it gets no origin to align to.
    if (!plain || density > densest) return {std::min(density, densest), std::nullopt};
    return {density, glm::fract(scene.WorldToScreen(world.origin) * Device::Current().outputScale)};
}

void GlyphRaster::AddQuad(Mesh& mesh, const TextLayout::Glyph& glyph, int fontSize, Color color) const {
    const float pixelsPerEm = density * static_cast<float>(std::max(fontSize, 1));
    Vec2 origin = glyph.origin * density;
    int phase = 0;
    if (originInPixel) {
        const float phases = pixelsPerEm <= kLargestPhasedEm ? GlyphCache::kPhases : 1;
        // The text moves by whole pixels, or its letters would shiver against each other as it slides.
        const Vec2 onScreen = origin + glm::round(*originInPixel) + Vec2(0.5f / phases, 0.5f);
        phase = static_cast<int>(glm::fract(onScreen.x) * phases);
        // At three phases, x 10.4 with an origin at 0.25 gives 10.57 on screen: phase 1 and pixel
        // 10. Taking 0.25 off again puts the quad on a whole pixel.
        origin = glm::floor(onScreen) - *originInPixel;
    }
    const auto& [sprite, bounds] = RunInstance<GlyphCache>().Get(glyph.id, pixelsPerEm, phase);
    mesh.AddQuad({(origin + bounds.min) / density, (origin + bounds.max) / density}, color, sprite);
}

}  // namespace lantern
