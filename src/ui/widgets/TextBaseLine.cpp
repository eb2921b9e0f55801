/*
 * Keeps an underline image beneath the last line of a text and scales the widget down when it is
 * too wide. The line is placed anew in every LateUpdate() from the current layout, so it follows
 * changes of text, size and colour.
 */
#include "ui/widgets/TextBaseLine.h"

#include "engine/motion/Timer.h"
#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(TextBaseLine);

namespace {
constexpr double kNarrowingDelay = 0.1;
constexpr float kNarrowedScale = 0.7f;
/// From the baseline to the line, in ems: just clear of the descenders.
constexpr float kLineDrop = 0.26f;
}  // namespace

void TextBaseLine::Describe(Fields& fields) {
    TextBase::Describe(fields);
    fields("maxWidth", _maxWidth);
}

void TextBaseLine::RefreshColor(ColorType type) {
    TextBase::RefreshColor(type);
    if (ImgLine) ImgLine->RefreshColor(type);
}

void TextBaseLine::RefreshLocalizationText() {
    TextBase::RefreshLocalizationText();
    // Without a positive maxWidth there is no limit.
    if (_maxWidth <= 0 || !Object().ActiveSelf()) return;
    After(this, kNarrowingDelay, [this] {
        // The factor is fixed, not worked out from maxWidth: at a limit of 200, a width of 240
        // shows as 168.
        if (Object().Size().x > _maxWidth) Object().SetScale(kNarrowedScale);
    });
}

void TextBaseLine::LateUpdate() {
    const TextLayout& layout = Layout();
    if (layout.lines.empty()) return;
    const TextLayout::Line& last = layout.lines.back();
    // Uses the size laid out, which may be smaller than the font size: at 50 the line lies 13
    // below the baseline.
    const float drop = kLineDrop * static_cast<float>(layout.fontSize);
    ImgLine->Object().SetWidth(last.width);
    ImgLine->Object().SetLocalPosition({last.left + last.width / 2, last.baseline - drop});
    ImgLine->SetColor(GetColor());
}

}  // namespace lantern
