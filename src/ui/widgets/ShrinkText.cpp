#include "ui/widgets/ShrinkText.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

LANTERN_COMPONENT(ShrinkText);

namespace {

constexpr int kSmallestFontSize = 4;

/// 70 %, rounded up.
constexpr int StepDown(int size) {
    return (size * 7 + 9) / 10;
}

}  // namespace

void ShrinkText::Describe(Fields& fields) {
    Text::Describe(fields);
    fields("bestFit", _bestFit);
    fields("minFontSize", _minFontSize);
}

void ShrinkText::SetBestFit(bool bestFit) {
    _bestFit = bestFit;
    SetLayoutDirty();
}

int ShrinkText::MinFontSize() const {
    return std::max(_minFontSize.value_or(StepDown(FontSize())), kSmallestFontSize);
}

void ShrinkText::SetMinFontSize(std::optional<int> size) {
    _minFontSize = size;
    SetLayoutDirty();
}

bool ShrinkText::IsCut() {
    return Layout().IsCut() || _cutText;
}

std::string ShrinkText::ShownText() {
    Layout();
    return _cutText.value_or(GetText());
}

TextLayout ShrinkText::Compose() {
    _cutText.reset();
    TextLayout layout = LayoutAt(FontSize());
    if (!_bestFit) return layout;
    // A word broken across two lines is all there, but reads worse than a smaller one.
    for (int size = StepDown(FontSize()); size >= MinFontSize(); size = StepDown(size)) {
        if (!layout.IsCut() && !layout.splitsWord) break;
        layout = LayoutAt(size);
    }
    return layout.IsCut() ? CutToFit(layout) : layout;
}

/// The dots need room too, so characters give way to them, whole clusters at a time.
TextLayout ShrinkText::CutToFit(const TextLayout& whole) {
    TextStyle style = Style();
    style.fontSize = whole.fontSize;
    for (int count = whole.visibleCharacters; count > 0; --count) {
        if (!whole.characters[count].caretStop) continue;
        std::string text = FirstCharacters(count) + "...";
        TextLayout layout = LayOutText(text, style, Object().LocalRect());
        if (layout.IsCut()) continue;
        _cutText = std::move(text);
        return layout;
    }
    return whole;
}

}  // namespace lantern
