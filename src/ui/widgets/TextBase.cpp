/*
 * Turns keys, arguments and style names into the text, colour, font and size of the widget. What
 * is to be shown is kept in _data and resolved on each RefreshLocalizationText(), so calling that
 * again gives the text in the current language. _fontInfo holds the current style, which later
 * font and outline changes read.
 */
#include "ui/widgets/TextBase.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"

// What the text says and its font. Its gradient, outline and shadow are in TextBaseEffects.cpp.

namespace lantern {

LANTERN_COMPONENT(TextBase);

namespace {

std::string_view FontFileSuffix(FontStyle style) {
    if (style == FontStyle::ExtraBold) return "ExtraBold";
    // Anything lighter than medium is too faint for older eyes, and is not shipped.
    return style == FontStyle::Bold ? "Bold" : "Medium";
}

}  // namespace

TextBase::TextBase() {
    TextBase::RefreshColor(ColorType::TitleSetting);
    RefreshFontType(FontType::text_mid);
}

void TextBase::Describe(Fields& fields) {
    ShrinkText::Describe(fields);
    fields("key", _key);
    fields("weight", _weight);
    fields("colorType", _colorType);
    fields("fontType", _fontType);
    fields("lineSpace", _lineSpace);
    fields("shrinkType", _shrinkType);
    fields("gradient", _gradient);
    fields("outline", _outline);
    fields("shadow", _shadow);
}

void TextBase::OnFieldsChanged() {
    if (_weight) RefreshFont(*_weight);
    // Only a new key replaces the content, so a change to other fields leaves the text alone.
    if (_key && _key != _data.GLanguageKey) {
        _data = {.GLanguageKey = _key};
        SetFromOutside(false);
        RefreshLocalizationText();
    }
    ShrinkText::OnFieldsChanged();
}

void TextBase::LocalizationText(TextData data) {
    // Forgets the layout's key, or the next OnFieldsChanged() would put it back over this content.
    _key.reset();
    _data = std::move(data);
    SetFromOutside(_data.IsFromOutside);
    RefreshLocalizationText();
}

void TextBase::RefreshLocalizationText() {
    // With nothing to resolve, a text set directly stays.
    if (auto text = _data.Resolve()) SetText(std::move(*text));
}

void TextBase::RefreshColor(ColorType type) {
    if (const auto color = UIConfig::ColorOf(type)) SetColor(*color);
}

void TextBase::RefreshFontType(FontType type) {
    _fontInfo = &UIConfig::TextInfoDic(type);
    // A weight that was asked for wins over the style's. The minimum size is cleared below, so a
    // caller who wants one must set it after this call.
    RefreshFont(_weight.value_or(_fontInfo->FontStyle));
    SetFontSize(_fontInfo->FontSize);
    SetMinFontSize(std::nullopt);
}

void TextBase::RefreshFont(FontStyle style) {
    SetFont(fmt::format("{}_{}", _fontInfo->FontName, FontFileSuffix(style)));
}

}  // namespace lantern
