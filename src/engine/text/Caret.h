#pragma once

#include "engine/text/TextLayout.h"

namespace lantern {

// A caret position is the number of characters before it. These take a layout that was not truncated.

/// The index of the line that shows the caret. Where a line wraps, the caret is at the start of the next.
int CaretLine(const TextLayout& layout, int caret);
/// The caret's place: a rectangle of no width, as high as its line.
Rect CaretRect(const TextLayout& layout, int caret);
/// The last position that is shown on that line.
int LineEndCaret(const TextLayout& layout, int line);
/// The position nearest to a point in the layout's space.
int CaretNear(const TextLayout& layout, Vec2 point);
/// The position one whole cluster further: `step` is 1 or -1.
int StepCaret(const TextLayout& layout, int caret, int step);

}  // namespace lantern
