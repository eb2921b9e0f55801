#pragma once

#include "engine/scene/LayoutGroup.h"

namespace lantern {

/// Gives its children equal cells, filled row by row from the top left. The block of cells is aligned as a whole.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 for as many as the width holds.
    int columns = 0;

    /// How many cells a full row has.
    int ColumnCount() const;

    SizeHint Measure(Axis axis) const override;
    void Describe(Fields& fields) override;

private:
    void Plan(Axis axis, std::vector<Slot>& slots) const override;
    /// The length of the block that `count` cells make.
    float BlockLength(Axis axis, int count) const;
};

}  // namespace lantern
