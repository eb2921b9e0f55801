#include "board/scoring/PraiseWord.h"

#include <algorithm>

#include "core/language/LanguageService.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(PraiseWord);

bool ParseValue(std::string_view text, HigherPraises& value) {
    value.keys.clear();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) {
            GLanguageKey& key = value.keys.emplace_back();
            if (!ParseValue(text.substr(start, end - start), key)) return false;
        }
        start = end + 1;
    }
    return true;
}

void PraiseWord::Describe(Fields& fields) {
    TextBase::Describe(fields);
    fields("higher", _higher);
}

TextStyle PraiseWord::OneLine(int fontSize) const {
    TextStyle style = Style();
    style.fontSize = fontSize;
    // A praise broken over two lines, even before its "!", reads as two words.
    style.wrap = false;
    return style;
}

int PraiseWord::FittingSize(std::string_view text, int most) const {
    const Rect box = Object().LocalRect();
    const auto width = [&](int size) { return LayOutText(text, OneLine(size), box).size.x; };
    const float widest = width(most);
    if (widest <= box.Width()) return most;
    // A line grows with its font size all but in proportion, so the first guess is right or one too large.
    int size = std::max(MinFontSize(), static_cast<int>(static_cast<float>(most) * box.Width() / widest));
    while (size > MinFontSize() && width(size) > box.Width()) --size;
    return size;
}

TextLayout PraiseWord::Compose() {
    int size = FittingSize(TextToLayOut(), FontSize());
    for (const GLanguageKey key : _higher.keys) size = FittingSize(LanguageService::Instance().GetText(key), size);
    return LayOutText(TextToLayOut(), OneLine(size), Object().LocalRect());
}

}  // namespace lantern
