#pragma once

#include "engine/controls/Scroller.h"

namespace lantern {

/// Scrolls one object, its content, behind the viewport. Content that fits rests at the top or the left.
class ScrollView : public Scroller {
public:
    /// A child of the viewport.
    Part<SceneObject> Content{this, "Content"};

    Vec2 Offset() const override;
    void CheckLayout() const override;

protected:
    Vec2 ContentSize() const override;
    void SetOffset(Vec2 offset) override;
    void MeasureContent() override;
};

}  // namespace lantern
