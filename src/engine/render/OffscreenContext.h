#pragma once

#include <memory>

#include "engine/scene/Geometry.h"

namespace lantern {

/// A current OpenGL ES 3 context with a bound framebuffer, for drawing without a window or a display.
class OffscreenContext {
public:
    /// `size` is in pixels. Throws when the machine has no such context to give.
    explicit OffscreenContext(Vec2 size);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    /// The whole framebuffer.
    Rect Viewport() const { return {Vec2(0), _size}; }

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
    Vec2 _size;
};

}  // namespace lantern
