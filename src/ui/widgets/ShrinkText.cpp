/*
 * Finds the font size at which a text fits its box, lays it out there, and ends it in dots if it
 * still overflows. Compose() takes its size from FittedSize() or, in a group, from the group,
 * which asks the FittedSize() of its members in turn. The search result is cached under everything
 * it depends on, so asking again is cheap until the text, style, box or language changes.
 */
#include "ui/widgets/ShrinkText.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "ui/widgets/TextCut.h"
#include "ui/widgets/TextSizeGroup.h"

namespace lantern {

LANTERN_COMPONENT(ShrinkText);

namespace {

// Also what ends the search in FittedSize(): StepDown(3) is 3 again, so without a floor above that
// the loop might never stop.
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

void ShrinkText::JoinSizeGroup(TextSizeGroup* group) {
    _sizeGroup = group;
    SetLayoutDirty();
}

void ShrinkText::SetFromOutside(bool fromOutside) {
    _fromOutside = fromOutside;
    SetLayoutDirty();
}

int ShrinkText::MostCharactersShown() const {
    // A minimum that was set may lie above the font size, and the text is then laid out at the
    // font size, so the smaller of the two counts.
    return lantern::MostCharactersShown(Object().LocalRect().Size(), std::min(MinFontSize(), FontSize()));
}

std::string_view ShrinkText::TextToLayOut() const {
    const std::string_view text = GetText();
    return _fromOutside ? text.substr(0, ByteOfCharacter(text, MostCharactersShown())) : text;
}

bool ShrinkText::IsCut() {
    // Layout() goes first because composing renews _cutText. A text that was given dots fits its
    // box, so its layout is no longer cut and _cutText has to tell.
    return Layout().IsCut() || _cutText || TextToLayOut().size() < GetText().size();
}

std::string ShrinkText::ShownText() {
    Layout();
    return _cutText.value_or(std::string(TextToLayOut()));
}

ShrinkText::Fitting ShrinkText::CurrentFitting() const {
    return {GetText(), Style(), Object().LocalRect(), Fonts::Language(), _bestFit, MinFontSize(), _fromOutside};
}

int ShrinkText::FittedSize() const {
    Fitting fitting = CurrentFitting();
    if (_fitting == fitting) return _fittedSize;
    // With font size 30 and a minimum of 10 the sizes tried are 30, 21, 15 and 11; the next step,
    // 8, is below the minimum.
    int size = FontSize();
    TextLayout layout = LayoutAt(size);
    // A word broken across two lines is all there, but reads worse than a smaller one.
    for (int next = StepDown(size); _bestFit && next >= MinFontSize() && (layout.IsCut() || layout.splitsWord);
         next = StepDown(next)) {
        size = next;
        layout = LayoutAt(size);
    }
    _fitting = std::move(fitting);
    _fittedLayout = std::move(layout);
    return _fittedSize = size;
}

int ShrinkText::SizeToCompose() const {
    return _sizeGroup ? _sizeGroup->SharedSize(*this) : FittedSize();
}

bool ShrinkText::ComposeOutdated() const {
    // Another member's text or box can change the shared size while nothing in this text has
    // changed.
    return _sizeGroup && _sizeGroup->SharedSize(*this) != _composedSize;
}

TextLayout ShrinkText::Compose() {
    _cutText.reset();
    // Must come before the comparison below, since finding the size renews _fittedSize and
    // _fittedLayout. That layout is moved out once; composing again for the same fitting lays the
    // text out anew.
    _composedSize = SizeToCompose();
    // Alone, or the group's smallest, the text takes the size it was fitted at, whose layout is made already.
    const TextLayout layout = _composedSize == _fittedSize && _fittedLayout
                                  ? *std::exchange(_fittedLayout, std::nullopt)
                                  : LayoutAt(_composedSize);
    return _bestFit && layout.IsCut() ? CutToFit(layout) : layout;
}

TextLayout ShrinkText::CutToFit(const TextLayout& whole) {
    TextStyle style = Style();
    // The dots must be tried at the size chosen for the text, which may be smaller than the
    // style's own.
    style.fontSize = whole.fontSize;
    std::optional<CutText> cut = lantern::CutToFit(TextToLayOut(), whole, style, Object().LocalRect());
    if (!cut) return whole;
    _cutText = std::move(cut->text);
    return std::move(cut->layout);
}

}  // namespace lantern
