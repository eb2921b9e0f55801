/*
 * Turns caret positions into places on a laid-out text and back. `CaretLine` picks the line, and
 * the caret's rectangle, a line's last position and the search for the nearest one rest on it.
 * Steps pass over positions that are not caret stops.
 */
#include "engine/text/Caret.h"

#include <algorithm>
#include <cmath>

namespace lantern {

namespace {

// The end of the text counts as a stop although no character is there, which also ends the loop in
// `StepCaret`.
bool IsStop(const TextLayout& layout, int caret) {
    return caret >= std::ssize(layout.characters) || layout.characters[caret].caretStop;
}

}  // namespace

int CaretLine(const TextLayout& layout, int caret) {
    const auto next = std::ranges::upper_bound(layout.lines, caret, {}, &TextLayout::Line::firstCharacter);
    return std::max(0, static_cast<int>(next - layout.lines.begin()) - 1);
}

Rect CaretRect(const TextLayout& layout, int caret) {
    const TextLayout::Line& line = layout.lines[CaretLine(layout, caret)];
    float x = line.left;
    if (line.endCharacter > line.firstCharacter) {
        const bool after = caret > line.firstCharacter;
        // Past the line's start the caret stands at the far edge of the character before it, which
        // is the left edge in right-to-left text.
        const TextLayout::Character& beside = layout.characters[after ? std::min(caret, line.endCharacter) - 1 : caret];
        x = beside.left + (after != beside.rightToLeft ? beside.width : 0);
    }
    return {{x, line.top - line.height}, {x, line.top}};
}

int LineEndCaret(const TextLayout& layout, int line) {
    const int end = layout.lines[line].endCharacter;
    // A wrapped line ends where the next one starts, and that position shows there.
    return CaretLine(layout, end) == line ? end : StepCaret(layout, end, -1);
}

int CaretNear(const TextLayout& layout, Vec2 point) {
    const auto line = std::ranges::min_element(layout.lines, {}, [point](const TextLayout::Line& each) {
        return std::abs(each.top - each.height / 2 - point.y);
    });
    const auto distance = [&](int caret) { return std::abs(CaretRect(layout, caret).min.x - point.x); };
    const int end = LineEndCaret(layout, static_cast<int>(line - layout.lines.begin()));
    int nearest = line->firstCharacter;
    for (int caret = nearest + 1; caret <= end; ++caret) {
        if (IsStop(layout, caret) && distance(caret) < distance(nearest)) nearest = caret;
    }
    return nearest;
}

int StepCaret(const TextLayout& layout, int caret, int step) {
    caret += step;
    while (caret > 0 && !IsStop(layout, caret)) caret += step;
    return std::clamp(caret, 0, static_cast<int>(layout.characters.size()));
}

}  // namespace lantern
