#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace lantern {

/// Builds the layout of that name as the last child of `parent` (none: of the scene's root) and wakes it.
/// A layout that is missing or wrong is reported, with its file and line, and gives nothing.
/// The format is described in docs/layouts.md.
SceneObject* Instantiate(std::string_view layout, SceneObject* parent = nullptr);

/// Reports that a layout's root lacks the component its user needs, and destroys it.
void RejectInstance(SceneObject& instance, std::string_view layout);

/// The same, for the `T` on the layout's root.
template <class T>
T* Instantiate(std::string_view layout, SceneObject* parent = nullptr) {
    SceneObject* instance = Instantiate(layout, parent);
    T* component = instance ? instance->GetComponent<T>() : nullptr;
    if (instance && !component) RejectInstance(*instance, layout);
    return component;
}

}  // namespace lantern
