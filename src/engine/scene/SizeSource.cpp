/*
 * Merges the size hints of an object's enabled components into one, settling minimum, preferred
 * and flexible size separately by rank.
 */
#include "engine/scene/SizeSource.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace lantern {

namespace {

struct Opinion {
    float value = 0;
    int rank = -1;

    // A negative offer counts as no opinion. Offers of 30 and 50 at rank 0 give 50; a later 20 at
    // rank 1 replaces it.
    void Hear(float offered, int offeredRank) {
        if (offered < 0 || offeredRank < rank) return;
        value = offeredRank > rank ? offered : std::max(value, offered);
        rank = offeredRank;
    }
};

}  // namespace

SizeHint MeasureObject(const SceneObject& object, Axis axis) {
    Opinion min;
    Opinion preferred;
    Opinion flexible;
    for (const auto& component : object.Components()) {
        const SizeSource* source = component->Enabled() ? component->AsSizeSource() : nullptr;
        if (!source) continue;
        const SizeHint hint = source->Measure(axis);
        min.Hear(hint.min, source->Rank());
        preferred.Hear(hint.preferred, source->Rank());
        flexible.Hear(hint.flexible, source->Rank());
    }
    // Preferred never falls below minimum, and a value nobody offered is 0.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

}  // namespace lantern
