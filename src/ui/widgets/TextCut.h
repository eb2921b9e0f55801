#pragma once

// How a text that its box cannot hold is shown: as much of it as fits, and "..." where it stops.

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"

namespace lantern {

/// A character to every tenth of an em squared, at `smallestSize`: more than a box of `size` shows at any size from
/// there up, so a text from outside the game may be laid out no further than that.
int MostCharactersShown(Vec2 size, int smallestSize);

struct CutText {
    /// With the dots.
    std::string text;
    TextLayout layout;
};

/// Of `text`, which lies cut in `box` as `whole`: the longest start that fits there with the dots, which need room
/// too, so characters give way to them, whole clusters at a time. None when not even the dots fit.
std::optional<CutText> CutToFit(std::string_view text, const TextLayout& whole, const TextStyle& style,
                                const Rect& box);

/// `text` as `box` would show it at the style's size, however long it is: whole, or as far as fits and then "...".
/// Laying it out costs no more than the box does, so a remote value of any length can go into a list.
std::string ShownInBox(std::string_view text, const TextStyle& style, const Rect& box);

}  // namespace lantern
