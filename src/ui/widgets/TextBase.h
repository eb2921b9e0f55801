#pragma once

#include <optional>

#include "ui/style/Shorthand.h"
#include "ui/style/UIConfig.h"
#include "ui/widgets/ShrinkText.h"
#include "ui/widgets/TextData.h"

namespace lantern {

/// The text widget of every layout. It remembers what it was asked to show, so it follows a change of language, and it
/// takes its look by style name. Its attributes are listed in docs/screens.md.
class TextBase : public ShrinkText {
public:
    using TextData = lantern::TextData;

    TextBase();

    /// One key, or a number or text to show as it is.
    void LocalizationText(TextArg text) { LocalizationText(TextData::Of(std::move(text))); }
    /// `LocalizationText(GLanguageKey::common_level_number, 7)`; the format and any argument may be a key.
    template <class... Args>
    void LocalizationText(TextArg format, TextArg first, const Args&... more) {
        LocalizationText(TextData::Of(std::move(format), std::move(first), more...));
    }
    void LocalizationText(TextData data);
    /// None changes nothing.
    template <std::same_as<TextData> Data>
    void LocalizationText(const std::optional<Data>& data) {
        if (data) LocalizationText(*data);
    }
    virtual void RefreshLocalizationText();
    /// The key of the text it shows, when it shows one.
    const std::optional<GLanguageKey>& ShownKey() const { return _data.GLanguageKey; }

    /// `None` changes nothing.
    virtual void RefreshColor(ColorType type);
    /// Takes the style's font and size. A weight that the layout asked for stays.
    void RefreshFontType(FontType type);
    void RefreshShrink(TextShrinkType type) { SetBestFit(type == TextShrinkType::ShrinkLine); }
    void RefreshLineSpace(LineSpace space) { SetLineSpacing(UIConfig::LineSpaceDic(space)); }
    /// Adds the style's gradient, or removes the text's when the style has none.
    void RefreshGradient(FontType type);
    /// Adds the current style's outline unless the text has one, or removes it.
    void RefreshOutLine(bool on);

    /// The gradient's colours replace the text's own, alpha included: fade such a text through a group.
    void SetGradient(Color top, Color bottom);
    void SetOutline(Color color, float width);
    void SetShadow(Color color, Vec2 distance);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    /// The words of an effect's attribute: its colours, then its numbers; or "none".
    struct EffectWords {
        std::vector<Color> colors;
        std::vector<float> numbers;
    };
    friend bool ParseValue(std::string_view text, EffectWords& value);

    void ReadGradient(const EffectWords& words);
    void ReadOutline(const EffectWords& words);
    void ReadShadow(const EffectWords& words);
    void RefreshFont(FontStyle style);

    TextData _data;
    std::optional<GLanguageKey> _key;
    std::optional<FontStyle> _weight;
    const FontInfo* _fontInfo = &UIConfig::TextInfoDic(FontType::text_mid);

    Shorthand<ColorType> _colorType{[this](ColorType type) { RefreshColor(type); }};
    Shorthand<FontType> _fontType{[this](FontType type) { RefreshFontType(type); }};
    Shorthand<LineSpace> _lineSpace{[this](LineSpace space) { RefreshLineSpace(space); }};
    Shorthand<TextShrinkType> _shrinkType{[this](TextShrinkType type) { RefreshShrink(type); }};
    Shorthand<EffectWords> _gradient{[this](const EffectWords& words) { ReadGradient(words); }};
    Shorthand<EffectWords> _outline{[this](const EffectWords& words) { ReadOutline(words); }};
    Shorthand<EffectWords> _shadow{[this](const EffectWords& words) { ReadShadow(words); }};
};

}  // namespace lantern
