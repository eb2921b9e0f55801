/*
 * Plans equal cells from the number of members and of columns, one axis at a time. `Measure` and
 * `Plan` share `BlockLength`, so the size asked for matches the block that is placed. Without
 * fixed columns the row count follows from the current width, which must therefore be settled
 * before the height is measured.
 */
#include "engine/scene/GridLayout.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
}

int GridLayout::ColumnCount() const {
    constexpr float kRoundingError = 0.01f;
    if (columns > 0) return columns;
    const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
    // A row has one gap fewer than cells, so one spacing is added to the room: 320 wide with cells
    // of 100 and spacing 10 gives 330.01 / 110, so 3 columns. The small extra keeps a rounding
    // error from costing a column.
    return std::max(1, static_cast<int>((Room(kHorizontal) + spacing.x + kRoundingError) / pitch));
}

float GridLayout::BlockLength(Axis axis, int count) const {
    const int perRow = ColumnCount();
    // Rows round up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    const int cells = axis == kHorizontal ? std::min(count, perRow) : (count + perRow - 1) / perRow;
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

SizeHint GridLayout::Measure(Axis axis) const {
    const float length = BlockLength(axis, static_cast<int>(Members().size())) + PaddingAlong(axis);
    const bool canNarrow = axis == kHorizontal && columns <= 0;
    // A grid free to choose its columns can shrink to one cell. The `min` keeps an empty grid from
    // having a minimum above its preferred length.
    return {canNarrow ? std::min(length, cellSize.x + PaddingAlong(axis)) : length, length};
}

void GridLayout::Plan(Axis axis, std::vector<Slot>& slots) const {
    const auto& members = Members();
    const int count = static_cast<int>(members.size());
    const int perRow = ColumnCount();
    const float start = AlignedStart(axis, BlockLength(axis, count));
    for (int i = 0; i < count; ++i) {
        const int cell = axis == kHorizontal ? i % perRow : i / perRow;
        slots.push_back(
            {members[i], start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]});
    }
}

}  // namespace lantern
