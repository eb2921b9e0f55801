/*
 * Keeps all vertices in one list and, beside it, batches that are ranges of that list, so that
 * adding a triangle touches no GL. A flush uploads the list once and then draws each range with
 * its own shader, texture, blending and scissor. Materials are held by pointer between the two
 * steps, so they must live until the flush.
 */
#include "engine/render/gl/Batcher.h"

#include <cstddef>

#include <GLES3/gl3.h>

namespace lantern {

namespace {

struct Attribute {
    int components;
    GLenum type;
    std::size_t offset;
};

// An entry's index is its location, so the order must match the `layout` lines of the shaders.
constexpr std::array<Attribute, 7> kAttributes{{
    {2, GL_FLOAT, offsetof(GpuVertex, position)},
    {2, GL_FLOAT, offsetof(GpuVertex, texel)},
    {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color)},
    {4, GL_FLOAT, offsetof(GpuVertex, region)},
    {4, GL_FLOAT, offsetof(GpuVertex, uv0)},
    {4, GL_FLOAT, offsetof(GpuVertex, uv1)},
    {4, GL_FLOAT, offsetof(GpuVertex, uv2)},
}};

void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    const glm::ivec2 corner(box.min);
    const glm::ivec2 size(box.Size());
    set(corner.x, corner.y, size.x, size.y);
}

void SetBlend(BatchState::Blend blend) {
    if (blend == BatchState::Blend::Off) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Colours come premultiplied, so the source counts in full. `Over` keeps 1 - alpha of what is
    // below, `Add` all of it.
    glBlendFunc(GL_ONE, blend == BatchState::Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

Batcher::Batcher() {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    // The attribute pointers below take whichever buffer is bound now, so it must be bound first.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    for (GLuint location = 0; const auto& [components, type, offset] : kAttributes) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset as a pointer.
        const auto* start = reinterpret_cast<const void*>(offset);
        glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(GpuVertex), start);
        glEnableVertexAttribArray(location++);
    }
}

Batcher::~Batcher() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void Batcher::Add(const BatchState& state, const std::array<GpuVertex, 3>& triangle) {
    // Only the last batch is compared, because order matters: states A, B, A make three batches.
    if (_batches.empty() || _batches.back().state != state) {
        _batches.push_back({state, static_cast<int>(_vertices.size()), 0});
    }
    _vertices.insert(_vertices.end(), triangle.begin(), triangle.end());
    _batches.back().count += 3;
}

int Batcher::Flush(const Rect& viewport, const Rect& screenInWorld) {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    const auto bytes = static_cast<GLsizeiptr>(_vertices.size() * sizeof(GpuVertex));
    glBufferData(GL_ARRAY_BUFFER, bytes, _vertices.data(), GL_STREAM_DRAW);
    SetBox(glViewport, viewport);
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : _batches) Draw(batch, screenInWorld);
    glDisable(GL_SCISSOR_TEST);

    const auto calls = static_cast<int>(_batches.size());
    _batches.clear();
    _vertices.clear();
    return calls;
}

void Batcher::Draw(const Batch& batch, const Rect& screenInWorld) {
    // This comes before the atlas texture is bound, as it leaves unit 0 active, the one that the
    // atlas is sampled from.
    _shaders.Use(batch.state.material, screenInWorld);
    glBindTexture(GL_TEXTURE_2D, batch.state.texture);
    const bool blends = _blendOpaque && batch.state.blend == BatchState::Blend::Off;
    SetBlend(blends ? BatchState::Blend::Over : batch.state.blend);
    SetBox(glScissor, batch.state.scissor);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
}

}  // namespace lantern
