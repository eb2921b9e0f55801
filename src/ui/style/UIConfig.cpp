/*
 * Holds the look of colours, fonts, line spacing and buttons in constant tables, and turns layout
 * text into the enumerators that index them. ParseValue yields a key, and the lookups turn that
 * key into a row, a colour or a sprite name. An enumerator, its table row and its name in the
 * parse list must therefore share one position.
 */
#include "ui/style/UIConfig.h"

#include <array>

#include "core/util/Util.h"
#include "engine/resources/Values.h"

namespace lantern {

namespace {

// Each table is in the order of its enumeration.

constexpr auto kColors = std::to_array<ColorInfo>({
    {},                // None
    {"984000"},        // TitleSound
    {"a83330"},        // TitleSetting
    {"fbf6aa"},        // TextPlayerName
    {"ffffff"},        // TextGradientTop
    {"f9f49f"},        // TextGradientBottom
    {"007f00"},        // TextShadow
    {"620e00"},        // TextOutline
    {"FF0000"},        // Warnning
    {"FFFFFF"},        // White
    {"FFFFFF", 0.5f},  // White_HalfAlpha
    {"8d4518"},        // TextPrimary
    {"fff6d8"},        // TextCream
});

// Fields left out keep FontInfo's defaults, so text_mid is size 72 in Medium, with no gradient,
// outline or shadow.
constexpr auto kFonts = std::to_array<FontInfo>({
    {.FontSize = 72},  // text_mid
    {.FontSize = 56},  // text_small
    {.FontSize = 48},  // text_small_med
    {.FontSize = 36},  // text_extrasmall
    {.FontSize = 80,   // btn_large
     .IsGradient = true,
     .GradientTopColor = ColorType::TextGradientTop,
     .GradientBottomColor = ColorType::TextGradientBottom,
     .IsShadow = true,
     .ShadowColor = ColorType::TextShadow,
     .ShadowDistance = {0, -6}},
    {.FontSize = 100},  // title_extralarge
    {.FontSize = 72},   // title_large
});

constexpr std::array kLineSpaces{1.2f, 0.75f, 0.7f};

// VecTextBoard is up, down, left, right: the first row leaves its label 640 - 50 - 50 = 540 wide
// and 184 - 5 - 38 = 141 high, above the button's middle because the lower margin is larger.
constexpr auto kButtons = std::to_array<BtnInfo>({
    {.VecBtnSize = {640, 184}, .VecTextBoard = {5, 38, 50, 50}},
    {.VecBtnSize = {692, 208},
     .VecTextBoard = {8, 44, 50, 50},
     .IsShowIcon = true,
     .BtnBgType = BtnBgType::BtnBgPrimaryLarge},
    {.VecBtnSize = {692, 208}, .VecTextBoard = {8, 44, 50, 50}, .BtnBgType = BtnBgType::BtnBgPrimaryLarge},
});

constexpr auto kButtonSprites = std::to_array<std::string_view>({"btn_primary", "btn_primary_large", "btn_amber"});

template <class Table, class Enum>
const auto& Row(const Table& table, Enum key) {
    // A key past the table's end makes at() throw instead of reading beyond it.
    return table.at(static_cast<std::size_t>(key));
}

}  // namespace

std::optional<ColorInfo> UIConfig::ColorInfoDic(ColorType type) {
    // An unknown value gives nothing here, whereas the other table lookups throw for one.
    if (type == ColorType::None || static_cast<std::size_t>(type) >= kColors.size()) return std::nullopt;
    return Row(kColors, type);
}

// White_HalfAlpha, for example, becomes FFFFFF with an alpha of 0.5. The empty result for None
// lets a caller keep the colour it has.
std::optional<Color> UIConfig::ColorOf(ColorType type) {
    const auto info = ColorInfoDic(type);
    return info ? std::optional(Util::ColorHtmlString(info->HtmlString, info->Alpha)) : std::nullopt;
}

// The reference points into a constant table, so it stays valid for the whole run.
const FontInfo& UIConfig::TextInfoDic(FontType type) {
    return Row(kFonts, type);
}

float UIConfig::LineSpaceDic(LineSpace space) {
    return Row(kLineSpaces, space);
}

const BtnInfo& UIConfig::BtnInfoDic(BtnType type) {
    return Row(kButtons, type);
}

std::string_view UIConfig::BtnBgDic(BtnBgType type) {
    return Row(kButtonSprites, type);
}

// Only BtnBgPrimary has a grey sprite; for the other backgrounds the caller must handle an empty
// result.
std::optional<std::string_view> UIConfig::BtnBgGreyDic(BtnBgType type) {
    if (type == BtnBgType::BtnBgPrimary) return "btn_primary_grey";
    return std::nullopt;
}

// The names carry no values, so their order must follow the enumeration. Layouts must spell them
// exactly as here, including Warnning.
bool ParseValue(std::string_view text, ColorType& value) {
    return ParseEnum(text, value,
                     {"None", "TitleSound", "TitleSetting", "TextPlayerName", "TextGradientTop", "TextGradientBottom",
                      "TextShadow", "TextOutline", "Warnning", "White", "White_HalfAlpha", "TextPrimary", "TextCream"});
}

bool ParseValue(std::string_view text, FontType& value) {
    return ParseEnum(text, value,
                     {"text_mid", "text_small", "text_small_med", "text_extrasmall", "btn_large", "title_extralarge",
                      "title_large"});
}

bool ParseValue(std::string_view text, FontStyle& value) {
    return ParseEnum(text, value, {"Regular", "Medium", "Bold", "ExtraBold"});
}

bool ParseValue(std::string_view text, LineSpace& value) {
    return ParseEnum(text, value, {"Large", "Medium", "Small"});
}

bool ParseValue(std::string_view text, TextShrinkType& value) {
    return ParseEnum(text, value, {"None", "ShrinkLine"});
}

bool ParseValue(std::string_view text, BtnType& value) {
    return ParseEnum(text, value, {"BtnPrimary", "BtnIconPrimaryLarge", "BtnPrimaryLarge"});
}

bool ParseValue(std::string_view text, BtnBgType& value) {
    return ParseEnum(text, value, {"BtnBgPrimary", "BtnBgPrimaryLarge", "BtnBgSecondary"});
}

}  // namespace lantern
