#pragma once

#include "engine/render/Mesh.h"

namespace lantern {

// The ways a sprite becomes triangles. `frame` is where the whole sprite would lie, its trimmed margins included;
// only what is inside `window` is added. Without a sprite the shape is a solid colour.

void AddSprite(Mesh& mesh, const SpriteRef& sprite, Color color, const Rect& frame, const Rect& window);

/// Keeps the sprite's borders at `borderScale` times their size, or smaller when they would not fit.
void AddSlicedSprite(Mesh& mesh, const SpriteRef& sprite, Color color, const Rect& frame, float borderScale,
                     const Rect& window);

/// The part that a hand sweeps in `turns` from twelve o'clock: clockwise, or the other way when negative.
void AddSpriteSector(Mesh& mesh, const SpriteRef& sprite, Color color, const Rect& frame, float turns);

/// The part of `frame` that the sprite's stored pixels cover.
Rect TrimmedFrame(const SpriteRef& sprite, const Rect& frame);

}  // namespace lantern
