#pragma once

// The style tables: the named colours, text styles and button styles that every widget takes its look from.

#include <optional>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/scene/Alignment.h"

namespace lantern {

enum class ColorType {
    None,
    TitleSound,
    TitleSetting,
    TextPlayerName,
    TextGradientTop,
    TextGradientBottom,
    TextShadow,
    TextOutline,
    Warnning,
    White,
    White_HalfAlpha,
    /// Ink on paper.
    TextPrimary,
    /// On wood, lacquer and jade.
    TextCream,
};
enum class FontType { text_mid, text_small, text_small_med, text_extrasmall, btn_large, title_extralarge, title_large };
enum class FontStyle { Regular, Medium, Bold, ExtraBold };
enum class LineSpace { Large, Medium, Small };
enum class TextShrinkType { None, ShrinkLine };
using AnchorType = Alignment;
enum class BtnType { BtnPrimary, BtnIconPrimaryLarge, BtnPrimaryLarge };
enum class BtnBgType { BtnBgPrimary, BtnBgPrimaryLarge, BtnBgSecondary };

// Layouts write each of these by its enumerator's name.
bool ParseValue(std::string_view text, ColorType& value);
bool ParseValue(std::string_view text, FontType& value);
bool ParseValue(std::string_view text, FontStyle& value);
bool ParseValue(std::string_view text, LineSpace& value);
bool ParseValue(std::string_view text, TextShrinkType& value);
bool ParseValue(std::string_view text, BtnType& value);
bool ParseValue(std::string_view text, BtnBgType& value);

struct FontNameDefine {
    static constexpr std::string_view MainFontName = "SairaCondensed";
};

struct ColorInfo {
    /// Six hexadecimal digits.
    std::string_view HtmlString;
    float Alpha = 1;
};

struct FontInfo {
    std::string_view FontName = FontNameDefine::MainFontName;
    int FontSize = 0;
    lantern::FontStyle FontStyle = lantern::FontStyle::Medium;
    bool IsGradient = false;
    ColorType GradientTopColor = ColorType::None;
    ColorType GradientBottomColor = ColorType::None;
    bool IsOutline = false;
    ColorType OutlineColor = ColorType::None;
    int OutlineSize = 6;
    bool IsShadow = false;
    ColorType ShadowColor = ColorType::None;
    Vec2 ShadowDistance{0};
};

struct BtnInfo {
    Vec2 VecBtnSize{0};
    /// The content's margins: up, down, left, right.
    Vec4 VecGroupBoard{0};
    bool IsShowText = true;
    lantern::TextShrinkType TextShrinkType = lantern::TextShrinkType::ShrinkLine;
    /// The label's margins, in the same order.
    Vec4 VecTextBoard{0};
    AnchorType AnchorText = AnchorType::MiddleCenter;
    lantern::FontType FontType = lantern::FontType::btn_large;
    bool IsShowIcon = false;
    bool IsShowCoin = false;
    lantern::BtnBgType BtnBgType = lantern::BtnBgType::BtnBgPrimary;
};

struct UIConfig {
    /// Nothing for `None`.
    static std::optional<ColorInfo> ColorInfoDic(ColorType type);
    static std::optional<Color> ColorOf(ColorType type);
    static const FontInfo& TextInfoDic(FontType type);
    static float LineSpaceDic(LineSpace space);
    static const BtnInfo& BtnInfoDic(BtnType type);
    /// Sprite names.
    static std::string_view BtnBgDic(BtnBgType type);
    static std::optional<std::string_view> BtnBgGreyDic(BtnBgType type);
};

}  // namespace lantern
