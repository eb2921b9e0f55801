/*
 * Turns each row of the recycling list into equal cells. One pitch, a cell's width plus the gap,
 * decides both how many columns fit and where each starts.
 */
#include "engine/controls/RecyclingGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"

namespace lantern {

void RecyclingGrid::Describe(Fields& fields) {
    RecyclingList::Describe(fields);
    fields("cellSize", cellSize);
}

float RecyclingGrid::Pitch() const {
    return std::max(cellSize.x + spacing.x, 1.0f);
}

void RecyclingGrid::CenterColumns(float width) {
    const float columns = std::max(std::floor((width - padding.left) / Pitch()), 1.0f);
    padding.left = padding.right = std::trunc((width - columns * Pitch() + spacing.x) / 2);
    RefreshGeometry();
}

int RecyclingGrid::Columns() const {
    constexpr float kRoundingError = 0.01f;
    const float room = Viewport().Size().x - padding.left - padding.right;
    // The last cell needs no gap after it, so one is added to the room: 430 units, with cells of
    // 100 and gaps of 10, give 440 / 110 = 4 columns.
    return std::max(1, static_cast<int>((room + spacing.x + kRoundingError) / Pitch()));
}

void RecyclingGrid::PlaceAcross(SceneObject& root, int column) const {
    const float left = padding.left + static_cast<float>(column) * Pitch();
    root.SetAnchors({0, 1}, {0, 1});
    root.SetOffsets({left, -cellSize.y}, {left + cellSize.x, 0});
}

}  // namespace lantern
