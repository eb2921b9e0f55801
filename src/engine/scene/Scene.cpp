/*
 * Owns the root object and runs each frame's passes over the listed components. Components enter
 * the list once, are started before their first update, and drop out after the late pass if they
 * want no further updates. Destruction is only queued during the frame and carried out in
 * `EndFrame`, so references held by running hooks last until then.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/host/Device.h"
#include "engine/host/Logger.h"

namespace lantern {

Scene::Scene() : _root(new SceneObject("Scene")) {
    _root->RefreshActivity();
    FitToScreen();
}

void Scene::SetReferenceResolution(Vec2 resolution, float match) {
    _reference = resolution;
    _match = match;
    FitToScreen();
}

void Scene::FitToScreen() {
    const Vec2 screen = Device::Current().screenSize;
    // A zero screen would make the scale zero, and the division below needs it positive.
    if (screen.x <= 0 || screen.y <= 0) return;
    const Vec2 ratio = screen / _reference;
    // A geometric mean, so that half the width and twice the height cancel out at a match of one half.
    _pixelsPerUnit = std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
    // For a 1080x2400 screen, reference 1080x1920 and match 1, the scale is 1.25 and the root is
    // 864x1920 units.
    _root->SetSizeDelta(screen / _pixelsPerUnit);
}

void Scene::List(Component& component) {
    if (!std::exchange(component._listed, true)) _listed.emplace_back(component);
}

// These passes go by index, because a hook may enable more components.

void Scene::StartNewComponents() {
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        Component* component = _listed[i];
        if (!component || !component->_running || component->_started) continue;
        // Set before the hook runs, so that no later pass enters `Start` again.
        component->_started = true;
        Guarded([component] { component->Start(); });
    }
}

void Scene::Update() {
    StartNewComponents();
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        Component* component = _listed[i];
        // A component enabled by another's `Update` is reached here but not yet started; it waits
        // for the start pass in `LateUpdate`.
        if (!component || !component->_running || !component->_started || !component->_updates) continue;
        Guarded([component] { component->Update(); });
    }
}

void Scene::LateUpdate() {
    // What was made during this frame starts before it is first drawn.
    StartNewComponents();
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        Component* component = _listed[i];
        if (!component || !component->_running || !component->_started || !component->_lateUpdates) continue;
        Guarded([component] { component->LateUpdate(); });
    }
    UnlistIdleComponents();
}

void Scene::UnlistIdleComponents() {
    std::erase_if(_listed, [](Component* component) {
        if (!component) return true;
        // The flag has to mirror membership of the list, or `List` would refuse to add the
        // component again.
        component->_listed = component->_running && (component->_updates || component->_lateUpdates);
        return !component->_listed;
    });
}

void Scene::EndFrame() {
    // A destroy hook may doom more.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // The queue is emptied before the hooks run, so what they doom lands in a fresh queue for
        // the next round.
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            component->Finish();
            std::erase_if(component->_object->_components, [&](const auto& each) { return each.get() == component; });
        }
        for (SceneObject* object : std::exchange(_doomedObjects, {})) {
            // The reference is empty if the object already went with a doomed ancestor.
            if (object) object->DestroyNow();
        }
    }
}

void Scene::Clear() {
    // Repeats until the root is empty, because destroy hooks may create new objects.
    while (_root->ChildCount() > 0) {
        _root->Children().back()->Destroy();
        EndFrame();
    }
}

}  // namespace lantern
