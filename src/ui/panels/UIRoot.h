#pragma once

#include <map>

#include "engine/scene/Part.h"
#include "ui/panels/UILevel.h"

namespace lantern {

/// The object that all of the interface hangs from, with one layer root for each level in use. It covers the screen.
class UIRoot : public Component {
public:
    /// Where pooled objects are parked.
    Part<SceneObject> RTPool{this, "RTPool"};
    /// The parent of the layer roots, which lie in the order they were first needed.
    Part<SceneObject> RTUILayerRoot{this, "RTUILayerRoot"};

    /// The root in the scene; made on first use when there is none.
    static UIRoot& Instance();

    /// With a match of 0 the screen is `width` units wide, with 1 it is `height` units high.
    void SetResolution(float width, float height, float matchOnWidthOrHeight);
    Vec2 GetResolution() const;
    float GetMatchOnWidthOrHeight() const;
    /// The screen's size in layout units.
    Vec2 GetSize() const { return RTUILayerRoot->Size(); }

    /// Made on first use.
    SceneObject& LayerRoot(UILevel level);
    /// None while nothing has been placed on that level.
    SceneObject* FindLayerRoot(UILevel level) const;

protected:
    /// Starts to pass on what the core floor announces: the back key, and a change of language.
    void Awake() override;

private:
    std::map<UILevel, Ref<SceneObject>> _layerRoots;
};

}  // namespace lantern
