#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SizeSource.h"

namespace lantern {

/// States how large its object wants to be, overruling its text, image or group. Negative values say nothing.
class LayoutElement : public Component, public SizeSource {
public:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    /// Keeps the parent's group from counting or moving this object.
    bool ignoreLayout = false;

    SizeHint Measure(Axis axis) const override;
    int Rank() const override { return 2; }
    bool IgnoresLayout() const override { return ignoreLayout; }
    const SizeSource* AsSizeSource() const override { return this; }
    void Describe(Fields& fields) override;
};

}  // namespace lantern
