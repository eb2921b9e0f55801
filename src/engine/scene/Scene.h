#pragma once

#include <memory>
#include <vector>

#include "engine/host/RunInstance.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

/// The one tree of objects, its scale on the screen, and the passes that a frame makes over its components.
class Scene {
public:
    Scene();
    static Scene& Instance() { return RunInstance<Scene>(); }

    /// Covers the screen; its size is the screen's in layout units.
    SceneObject& Root() const { return *_root; }

    /// The canvas scaler. With `match` 0 the screen is `resolution.x` units wide, with 1 it is `resolution.y` high.
    void SetReferenceResolution(Vec2 resolution, float match);
    Vec2 ReferenceResolution() const { return _reference; }
    float MatchWidthOrHeight() const { return _match; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Screen points are pixels from the bottom left.
    Vec2 ScreenToWorld(Vec2 point) const { return point / _pixelsPerUnit + _root->LocalRect().min; }
    Vec2 WorldToScreen(Vec2 point) const { return (point - _root->LocalRect().min) * _pixelsPerUnit; }

    /// Follows the device's screen size.
    void FitToScreen();
    /// Starts the components that have not started, then updates all.
    void Update();
    void LateUpdate();
    /// Carries out this frame's destructions.
    void EndFrame();
    /// Destroys everything below the root.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    void List(Component& component);
    void DestroyAtEndOfFrame(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void RemoveAtEndOfFrame(Component& component) { _doomedComponents.emplace_back(component); }
    void StartNewComponents();
    void UnlistIdleComponents();

    std::unique_ptr<SceneObject> _root;
    Vec2 _reference{1080, 1920};
    float _match = 1;
    float _pixelsPerUnit = 1;
    /// The running components that still have to start, or that want updates.
    std::vector<Ref<Component>> _listed;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace lantern
