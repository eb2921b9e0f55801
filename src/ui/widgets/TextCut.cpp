/*
 * Shortens a text to what its box can show. The area of the box first bounds how many characters
 * are laid out at all; then CutToFit() takes characters away until the rest and the dots fit.
 */
#include "ui/widgets/TextCut.h"

#include <algorithm>

#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace lantern {

int MostCharactersShown(Vec2 size, int smallestSize) {
    const float tenth = 0.1f * static_cast<float>(smallestSize);
    // A box of 200 by 50 at size 20 gives 10000 / 4 = 2500. The cap keeps the conversion within
    // the range of int.
    return static_cast<int>(std::min(size.x * size.y / (tenth * tenth), 1e9f));
}

std::optional<CutText> CutToFit(std::string_view text, const TextLayout& whole, const TextStyle& style,
                                const Rect& box) {
    const Markup markup(text, style.richText);
    // Counting down makes the first fit the longest. Each try is a full layout, and at least one
    // character stays before the dots.
    for (int count = whole.visibleCharacters; count > 0; --count) {
        if (!whole.characters[count].caretStop) continue;
        std::string shortened = markup.FirstCharacters(count) + "...";
        TextLayout layout = LayOutText(shortened, style, box);
        if (!layout.IsCut()) return CutText{std::move(shortened), std::move(layout)};
    }
    return std::nullopt;
}

std::string ShownInBox(std::string_view text, const TextStyle& style, const Rect& box) {
    TextStyle inBox = style;
    inBox.truncate = true;
    const std::string_view laidOut =
        text.substr(0, ByteOfCharacter(text, MostCharactersShown(box.Size(), std::max(style.fontSize, 1))));
    const TextLayout layout = LayOutText(laidOut, inBox, box);
    if (!layout.IsCut()) return std::string(laidOut);
    if (auto cut = CutToFit(laidOut, layout, inBox, box)) return std::move(cut->text);
    // No room for the dots: the visible characters are shown without them.
    return Markup(laidOut, style.richText).FirstCharacters(layout.visibleCharacters);
}

}  // namespace lantern
