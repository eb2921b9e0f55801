/*
 * Creates an effect from its layout, puts its emitters at the wanted order and can time its
 * removal. Both PlayParticle overloads go through Spawn, which hands back null when nothing could
 * be instantiated, so they test the result before touching it. They then share DestroyWhenSpent
 * for the clean-up.
 */
#include "core/effects/ParticleManager.h"

#include "engine/motion/Timer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Layout.h"
#include "engine/scene/Canvas.h"

namespace lantern {
namespace {

// Only the first emitter found decides: with a duration of 2 and a grace of 1 the whole effect
// goes after 3 seconds. An effect that has no emitter, or whose first one loops, gets no timer and
// stays until its holder destroys it.
void DestroyWhenSpent(SceneObject& effect, float grace) {
    const ParticleSystem* first = effect.GetComponentInChildren<ParticleSystem>();
    if (first && !first->settings.loop)
        After(effect, first->settings.duration + grace, [&effect] { effect.Destroy(); });
}

}  // namespace

SceneObject* ParticleManager::PlayParticle(std::string_view effName, SceneObject* parent, Vec2 position, float scale,
                                           int sortingOrder, bool destory) {
    SceneObject* effect = Spawn(effName, parent, sortingOrder);
    if (!effect) return nullptr;
    effect->SetLocalPosition(position);
    effect->SetScale(scale);
    if (destory) DestroyWhenSpent(*effect, 1);
    return effect;
}

SceneObject* ParticleManager::PlayParticle(std::string_view effName, bool autoDsetroy, float destoryTime,
                                           int sortingOrder) {
    SceneObject* effect = Spawn(effName, nullptr, sortingOrder);
    if (effect && autoDsetroy) DestroyWhenSpent(*effect, destoryTime);
    return effect;
}

SceneObject* ParticleManager::Spawn(std::string_view effName, SceneObject* parent, int sortingOrder) {
    SceneObject* effect = Instantiate(effName, parent);
    if (effect) ChangeSortingOrder(*effect, sortingOrder, /*showInMask=*/false);
    return effect;
}

void ParticleManager::ChangeSortingOrder(SceneObject& obj, int sortingOrder, bool showInMask) {
    for (ParticleSystem* emitter : obj.GetComponentsInChildren<ParticleSystem>()) emitter->sortingOrder = sortingOrder;
    // Masks stop at a canvas that overrides sorting. It keeps the order that the effect's other graphics had.
    const int order = Canvas::OrderOf(obj);
    Canvas& canvas = obj.GetOrAddComponent<Canvas>();
    canvas.sortingOrder = order;
    // False for showInMask, as Spawn passes, turns the override on, so masks above no longer clip
    // the effect.
    canvas.overrideSorting = !showInMask;
}

}  // namespace lantern
