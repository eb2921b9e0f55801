/*
 * Replaces link tags in the text by colour tags and opens a link's address when its words are
 * tapped. TakeLinks() records each link as a range of shown characters, and a tap is turned into a
 * character index in the layout and compared with those ranges.
 */
#include "ui/widgets/TextHyperlink.h"

#include <regex>

#include <fmt/core.h>

#include "core/util/Util.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace lantern {

LANTERN_COMPONENT(TextHyperlink);

namespace {

int ShownLength(const std::string& text) {
    // Tags are left out of the count, so that the result matches the indices of the laid-out
    // characters.
    return CountCharacters(Markup(text, /*readTags=*/true).Plain());
}

}  // namespace

void TextHyperlink::Describe(Fields& fields) {
    TextBase::Describe(fields);
    fields("linkColor", _linkColor);
}

void TextHyperlink::RefreshLocalizationText() {
    TextBase::RefreshLocalizationText();
    TakeLinks();
}

void TextHyperlink::TakeLinks() {
    // The text is already converted. Going on would find no link tags in it and empty _links.
    if (GetText() == _linkedText) return;
    static const std::regex kAnchor(R"(<a href=["']?([^"'>]*)["']?>([^<]*)</a>)");
    _links.clear();
    _linkedText.clear();
    std::string rest = GetText();
    for (std::smatch match; std::regex_search(rest, match, kAnchor); rest = match.suffix()) {
        // For "See " followed by the link "here", the range is 4 to 8. The match points into
        // `rest`, so all of it is read before the loop replaces `rest` by what follows.
        const int first = ShownLength(_linkedText += match.prefix());
        _linkedText += fmt::format("<color={}>{}</color>", _linkColor, match.str(2));
        _links.push_back({first, ShownLength(_linkedText), match.str(1)});
    }
    SetText(_linkedText += rest);
}

int TextHyperlink::CharacterAt(Vec2 localPoint) {
    const TextLayout& layout = Layout();
    for (const TextLayout::Line& line : layout.lines) {
        for (int index = line.firstCharacter; index < line.endCharacter; ++index) {
            const TextLayout::Character& character = layout.characters[index];
            // y grows upwards, so the box reaches from the line's top down by its height.
            const Rect box{{character.left, line.top - line.height}, {character.left + character.width, line.top}};
            if (box.Contains(localPoint)) return index;
        }
    }
    return -1;
}

void TextHyperlink::OnPointerClick(const PointerEvent& event) {
    // The text may have been set directly since the last conversion, and the ranges must belong to
    // the text that is hit-tested.
    TakeLinks();
    const int character = CharacterAt(Object().WorldToLocal(event.WorldPosition()));
    for (const Link& link : _links) {
        // A tap beside the words gives -1, which lies in no range, as ranges start at 0 or later.
        if (character >= link.first && character < link.end) return Util::OpenURL(link.address);
    }
}

}  // namespace lantern
