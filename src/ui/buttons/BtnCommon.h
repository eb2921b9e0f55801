#pragma once

#include "ui/buttons/BtnBehaviour.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// How code describes a `BtnCommon`.
struct BtnConfig {
    lantern::BtnType BtnType = lantern::BtnType::BtnPrimary;
    lantern::BtnBgType BtnBgType = lantern::BtnBgType::BtnBgPrimary;
    /// Whether the label takes the colour and font below instead of the button's own style.
    bool CustomTextType = false;
    ColorType TextColorType = ColorType::TitleSetting;
    FontType TextFontType = FontType::btn_large;
    SpriteRef IconSprite;
    std::optional<TextData> BtnTextData;
};

/// The labelled button, styled by name from `UIConfig`. Its icon, label and coin stand in a row, centred together.
class BtnCommon : public BtnBehaviour {
public:
    static constexpr std::string_view GrayBtnBgName = "btn_grey";

    Part<SceneObject> LayoutContent{this, "LayoutContent"};
    /// The row, inside the label's margins.
    Part<SceneObject> RTContentBg{this, "RTContentBg"};
    /// An empty place on the button's face for a badge or the like.
    Part<SceneObject> RTCustom{this, "RTCustom"};
    Part<ImgBase> ImgTitleIcon{this, "ImgTitleIcon"};
    Part<TextBase> TextTitle{this, "TextTitle"};
    Part<ImgBase> ImgCoin{this, "ImgCoin"};

    void RefreshBtnConfig(const BtnConfig& config);
    /// Sets the size, the margins, which parts show and the background.
    void RefreshBtnType(BtnType type);
    void RefreshBtnBg(BtnBgType type);
    void RefreshText(ColorType colorType, FontType fontType);
    /// Turns grey or back. A button that its layout sized, and no type since, keeps that size.
    void Refresh() override;

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnPressedChanged() override;

private:
    void HideBlankIcon();

    std::optional<BtnType> _btnType;
    BtnBgType _btnBgType = BtnBgType::BtnBgPrimary;
    ColorType _textColorType = ColorType::TitleSetting;
    FontType _textFontType = FontType::btn_large;
    bool _customTextType = false;
};

}  // namespace lantern
