#pragma once

#include <vector>

#include "engine/resources/Sprite.h"

namespace lantern {

/// Has the sprite decoded in the background, so that the frame that first shows it need not wait. It costs nothing in
/// a run that never draws.
void Prefetch(const SpriteRef& sprite);

/// The renderer's end: the sprites asked for since the last call.
std::vector<SpriteRef> TakePrefetchRequests();

}  // namespace lantern
