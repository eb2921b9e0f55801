/*
 * Keeps the measured heights of rows and, summed from them, the top of each.
 */
#include "engine/controls/RowTable.h"

#include <algorithm>

namespace lantern {

void RowTable::Reset(int count, float spacing) {
    _heights.resize(count);
    _spacing = spacing;
    Stack();
}

void RowTable::SetHeight(int row, float height) {
    const bool moves = height != Height(row);
    _heights[row] = height;
    if (!_guess) _guess = height;
    if (moves) Stack();
}

int RowTable::RowAt(float depth) const {
    return std::max(0, static_cast<int>(std::ranges::upper_bound(_tops, depth) - _tops.begin()) - 1);
}

void RowTable::Stack() {
    _tops.assign(_heights.size(), 0);
    // A step of at least 1 keeps the tops rising even with negative spacing, as the binary search
    // in `RowAt` requires.
    for (int row = 1; row < Count(); ++row) _tops[row] = _tops[row - 1] + std::max(Height(row - 1) + _spacing, 1.0f);
}

}  // namespace lantern
