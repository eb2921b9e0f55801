#pragma once

#include <string_view>

#include "core/DrovSingleton.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

/// Plays particle effects that are too rare to be pooled. An effect that loops is never destroyed from here.
class ParticleManager : public DrovSingleton<ParticleManager> {
public:
    void Init() {}

    /// With `destory` the effect goes a second after it stops emitting. Null when the layout is missing.
    SceneObject* PlayParticle(std::string_view effName, SceneObject* parent, Vec2 position, float scale,
                              int sortingOrder, bool destory);
    /// The same where its layout puts it, and going `destoryTime` seconds after it stops emitting.
    SceneObject* PlayParticle(std::string_view effName, bool autoDsetroy, float destoryTime, int sortingOrder);

    /// Orders every emitter at and below `obj`. Only with `showInMask` do the masks above `obj` clip them.
    void ChangeSortingOrder(SceneObject& obj, int sortingOrder, bool showInMask);

private:
    SceneObject* Spawn(std::string_view effName, SceneObject* parent, int sortingOrder);
};

}  // namespace lantern
