#include "engine/render/Renderer.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/gl/ScenePainter.h"
#include "engine/scene/Scene.h"

namespace lantern {

namespace {

/// Undoes what an overlay may have left.
void ResetState() {
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_DITHER}) {
        glDisable(capability);
    }
    glActiveTexture(GL_TEXTURE0);
    glBlendEquation(GL_FUNC_ADD);
    glClearColor(0, 0, 0, 1);
}

/// Only the strips that are there: a driver may clear through a scissor by drawing, with a shader of its own that it
/// compiles on first use, even for a strip of no pixels. A window of the screen's shape has none.
void ClearAround(const Rect& viewport, Vec2 framebufferSize) {
    const glm::ivec2 min(viewport.min);
    const glm::ivec2 max(viewport.max);
    const glm::ivec2 far(framebufferSize);
    glEnable(GL_SCISSOR_TEST);
    for (const glm::ivec4 strip : {glm::ivec4(0, 0, min.x, far.y), glm::ivec4(max.x, 0, far.x - max.x, far.y),
                                   glm::ivec4(0, 0, far.x, min.y), glm::ivec4(0, max.y, far.x, far.y - max.y)}) {
        if (strip.z <= 0 || strip.w <= 0) continue;
        glScissor(strip.x, strip.y, strip.z, strip.w);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

Texels Backdrop(glm::ivec2 size) {
    const auto count = static_cast<std::size_t>(size.x) * size.y;
    return {size.x, size.y, std::vector<Texels::Texel>(count, {20, 70, 60, 255})};
}

void AddWholeViewport(Batcher& batcher, const BatchState& state) {
    const auto corner = [](float x, float y) {
        return GpuVertex{.position = Vec2(x, y) * 2.0f - 1.0f, .texel = {x, 1 - y}, .color = {255, 255, 255, 255}};
    };
    batcher.Add(state, {corner(0, 1), corner(1, 1), corner(1, 0)});
    batcher.Add(state, {corner(1, 0), corner(0, 0), corner(0, 1)});
}

/// Drivers finish a shader only when it is drawn with, and anew for each way of blending, which without a GPU takes
/// tens of milliseconds. One pixel makes them do it at a moment of our choosing instead of in the middle of the game.
void CompilePlainShader(Batcher& batcher, unsigned texture, BatchState::Blend blend) {
    const Rect pixel{Vec2(0), Vec2(1)};
    AddWholeViewport(batcher, {.texture = texture, .blend = blend, .scissor = pixel});
    batcher.Flush(pixel, pixel);
}

}  // namespace

struct Renderer::State {
    Atlas atlas;
    Batcher batcher;
    ScenePainter painter{atlas, batcher};
    Texture floor;
    int drawCalls = 0;
    std::int64_t frames = 0;
};

Renderer::Renderer() : _state(std::make_unique<State>()) {
    ResetState();
    // The first frame blends its opaque layers too, so that the start waits for one way of blending only.
    CompilePlainShader(_state->batcher, _state->atlas.White().texture, BatchState::Blend::Over);
    _state->batcher.BlendOpaque(true);
}

void Renderer::BeginFrame() {
    ResetState();
    // The first frame has been shown by now.
    if (_state->frames++ != 1) return;
    CompilePlainShader(_state->batcher, _state->atlas.White().texture, BatchState::Blend::Off);
    _state->batcher.BlendOpaque(false);
}

Renderer::~Renderer() = default;

void Renderer::Draw(Rect viewport, Vec2 framebufferSize) {
    BeginFrame();
    if (_state->painter.Paint(viewport)) {
        ClearAround(viewport, framebufferSize);
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _state->drawCalls = _state->batcher.Flush(viewport, Scene::Instance().Root().LocalRect());
    SceneDrawn.Emit();
}

void Renderer::DrawFloor(Rect viewport) {
    BeginFrame();
    if (_state->floor.Size() != viewport.Size()) _state->floor = Texture(Backdrop(viewport.Size()));
    AddWholeViewport(_state->batcher,
                     {.texture = _state->floor.Id(), .blend = BatchState::Blend::Off, .scissor = viewport});
    _state->drawCalls = _state->batcher.Flush(viewport, viewport);
}

void Renderer::Finish() {
    glFinish();
}

Picture Renderer::ReadPixels(Rect viewport) {
    const glm::ivec2 corner(viewport.min);
    const glm::ivec2 size(viewport.Size());
    const auto stride = std::ptrdiff_t{size.x} * 4;
    Picture picture{size.x, size.y, std::vector<std::uint8_t>(stride * size.y)};
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    const auto row = [&](int y) { return picture.rgba.begin() + y * stride; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}

int Renderer::DrawCalls() const {
    return _state->drawCalls;
}

std::size_t Renderer::TextureBytes() const {
    return _state->atlas.Bytes();
}

}  // namespace lantern
