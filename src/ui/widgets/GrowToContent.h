#pragma once

#include "engine/scene/LayoutPass.h"
#include "engine/scene/Part.h"

namespace lantern {

/// A box, such as a scroll view, that grows to show all of its content, and its card with it, as far as the card's
/// parent leaves room; only beyond that does the content have to scroll. The layout's height is its least.
/// `<ScrollView ...><GrowToContent Content="TextContent" Card=".."/>...</ScrollView>`
class GrowToContent : public LayoutController {
public:
    /// What must show whole. It takes its own height, from a size fitter below the box.
    Part<SceneObject> Content{this, "Content"};
    /// Grows by as much as the box. Without one, the box itself keeps within its parent.
    OptionalPart<SceneObject> Card{this, "Card"};
    /// Kept free between the card and the edges of its parent, at the top and at the bottom.
    float margin = 40;

    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    void FitSelf(Axis axis) override;
    SceneObject& Grown() const { return Card ? *Card : Object(); }

    float _leastHeight = 0;
    float _leastGrownHeight = 0;
};

}  // namespace lantern
