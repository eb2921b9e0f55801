#pragma once

#include "engine/scene/Component.h"

namespace lantern {

/// Gives its object and all below it a sorting order of their own. Higher orders draw later and are hit first; within
/// one order the hierarchy decides. Masks above a canvas that overrides sorting do not reach into it.
class Canvas : public Component {
public:
    bool overrideSorting = true;
    int sortingOrder = 0;

    /// The order that `object` draws at.
    static int OrderOf(const SceneObject& object);

    void Describe(Fields& fields) override;
    void Affect(DrawState& state) const override;
};

}  // namespace lantern
