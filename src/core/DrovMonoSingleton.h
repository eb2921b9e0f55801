#pragma once

#include "engine/host/RunInstance.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

/// The base of the managers that are placed in the scene, and that register themselves when their object wakes.
/// An override of `Awake` or `OnDestroy` calls this one first.
template <class T>
class DrovMonoSingleton : public Component {
public:
    /// With it the first one stays and a later copy destroys its own object; without it the latest one is registered.
    bool IsPersistence = false;

    /// Never makes one: throws when none has woken.
    static T& Instance() { return *Registered(); }
    /// Null when none has woken.
    static T* Find() { return Registered(); }

protected:
    /// For a service that needs no setting up: places one in the scene if there is none yet.
    static T& FindOrPlace(const char* objectName) {
        return Find() ? Instance() : SceneObject::Create(objectName).AddComponent<T>();
    }

    void Awake() override {
        if (IsPersistence && Find() && Find() != this) return Object().Destroy();
        Registered() = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (Find() == this) Registered() = nullptr;
    }

private:
    static Ref<T>& Registered() { return RunInstance<Ref<T>>(); }
};

}  // namespace lantern
