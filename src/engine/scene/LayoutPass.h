#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SizeSource.h"

namespace lantern {

/// A component that sizes its object or places its children: a size fitter or a layout group.
class LayoutController : public Component {
protected:
    void OnEnable() override;

private:
    friend class LayoutPass;

    /// Runs before the object's children are placed.
    virtual void FitSelf(Axis /*axis*/) {}
    /// Unless `force` is set, it moves nothing while its result stays what it was.
    virtual void PlaceChildren(Axis /*axis*/, bool /*force*/) {}

    bool _inPass = false;
};

/// Keeps the groups and fitters of the scene up to date: all widths first, then all heights.
class LayoutPass {
public:
    /// The engine calls it once a frame.
    static void Run();
    /// Lays out `object` and all below it at once, for code that needs the result before the frame ends.
    static void RebuildNow(SceneObject& object);

private:
    friend class LayoutController;

    static void FitTree(SceneObject& object, Axis axis);
    static void PlaceTree(SceneObject& object, Axis axis);

    struct Entry {
        Ref<LayoutController> controller;
        int depth = 0;
    };
    std::vector<Entry> _entries;
};

}  // namespace lantern
