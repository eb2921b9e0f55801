/*
 * Gathers sprite requests in a list held by RunInstance, skipping empty references and duplicates;
 * taking them leaves the list empty, so a sprite can be queued again.
 */
#include "engine/render/Prefetch.h"

#include <algorithm>
#include <utility>

#include "engine/host/RunInstance.h"

namespace lantern {

namespace {

struct PrefetchRequests {
    std::vector<SpriteRef> sprites;
};

}  // namespace

void Prefetch(const SpriteRef& sprite) {
    auto& sprites = RunInstance<PrefetchRequests>().sprites;
    if (sprite && std::ranges::find(sprites, sprite) == sprites.end()) sprites.push_back(sprite);
}

std::vector<SpriteRef> TakePrefetchRequests() {
    return std::exchange(RunInstance<PrefetchRequests>().sprites, {});
}

}  // namespace lantern
