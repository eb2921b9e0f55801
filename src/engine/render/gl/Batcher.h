#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/gl/Shaders.h"

namespace lantern {

/// One corner of a triangle as the shaders get it.
struct GpuVertex {
    /// From -1 to 1 across the viewport.
    Vec2 position;
    Vec2 texel;
    /// Premultiplied.
    std::array<std::uint8_t, 4> color;
    /// The rest is read only by materials.
    Vec4 region;
    Vec4 uv0;
    Vec4 uv1;
    Vec4 uv2;
};

/// What two triangles must share to be drawn in one call.
struct BatchState {
    enum class Blend { Off, Over, Add };

    unsigned texture = 0;
    /// Only one that has a shader.
    const Material* material = nullptr;
    Blend blend = Blend::Over;
    /// In framebuffer pixels.
    Rect scissor;

    bool operator==(const BatchState&) const = default;
};

/// Gathers a frame's triangles and draws them in order, in as few calls as their states allow.
class Batcher {
public:
    Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;
    ~Batcher();

    void Add(const BatchState& state, const std::array<GpuVertex, 3>& triangle);
    /// Draws what was added and forgets it. Returns the number of draw calls.
    int Flush(const Rect& viewport, const Rect& screenInWorld);
    /// Opaque triangles may blend over instead, with the same pixels: for a driver that has not yet finished its
    /// shader for drawing without blending.
    void BlendOpaque(bool blend) { _blendOpaque = blend; }

private:
    struct Batch {
        BatchState state;
        int first;
        int count;
    };

    void Draw(const Batch& batch, const Rect& screenInWorld);

    Shaders _shaders;
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
    std::vector<GpuVertex> _vertices;
    std::vector<Batch> _batches;
    bool _blendOpaque = false;
};

}  // namespace lantern
