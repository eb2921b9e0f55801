/*
 * Styles a button from the tables in UIConfig and keeps the choices, so that Refresh can apply
 * them again when the button turns grey or back. RefreshBtnConfig is the full path: the type comes
 * first and sets the defaults, then the text style, background, icon and label go on top. While
 * pressed, the row of content is shifted, and a change of type has to respect that shift.
 */
#include "ui/buttons/BtnCommon.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "ui/buttons/BtnIconAni.h"
#include "ui/extensions/UIExtension.h"

namespace lantern {

LANTERN_COMPONENT(BtnCommon);

namespace {

/// How far the face sinks in the pressed sprites.
constexpr float kPressDepth = 10;

void SetMargins(SceneObject& object, Vec4 margins) {
    object.SetAnchors(Vec2(0), Vec2(1));
    UIExtension::Border(object, margins.x, margins.y, margins.z, margins.w);
}

}  // namespace

void BtnCommon::Describe(Fields& fields) {
    BtnBehaviour::Describe(fields);
    fields("btnBgType", _btnBgType);
}

void BtnCommon::Awake() {
    BtnBehaviour::Awake();
    // An interactable button keeps the look of its layout; one that starts disabled has to be
    // turned grey here.
    if (!InteractableType()) Refresh();
}

void BtnCommon::Start() {
    // The whole row already sinks with the face.
    if (auto* icons = Object().GetComponent<BtnIconAni>()) icons->SetEnabled(false);
}

void BtnCommon::OnPressedChanged() {
    BtnBehaviour::OnPressedChanged();
    // The shift is relative: 10 down on press and 10 up on release, so the two must alternate for
    // the row to return to its place.
    LayoutContent->SetAnchoredPosition(LayoutContent->AnchoredPosition() +
                                       Vec2(0, IsPressed() ? -kPressDepth : kPressDepth));
}

void BtnCommon::RefreshBtnConfig(const BtnConfig& config) {
    // This has to come first, because it also sets the background and shows or hides the icon,
    // which the steps below override.
    RefreshBtnType(config.BtnType);
    // RefreshText reads this flag, so it is set before that call.
    _customTextType = config.CustomTextType;
    if (_customTextType) RefreshText(config.TextColorType, config.TextFontType);
    RefreshBtnBg(config.BtnBgType);
    ImgTitleIcon->SetSprite(config.IconSprite);
    HideBlankIcon();
    TextTitle->LocalizationText(config.BtnTextData);
}

/// An image without a sprite is a solid block.
void BtnCommon::HideBlankIcon() {
    if (!ImgTitleIcon->GetSprite()) ImgTitleIcon->Object().SetActive(false);
}

void BtnCommon::RefreshBtnType(BtnType type) {
    const BtnInfo& info = UIConfig::BtnInfoDic(type);
    _btnType = type;
    Object().SetSize(info.VecBtnSize);
    // Setting margins places the row anew and loses the shift of a press. Adding 10 to one margin
    // and taking it from the opposite one, as 20 and 20 become 30 and 10, keeps the size and lets
    // the release end at rest.
    SetMargins(*LayoutContent, info.VecGroupBoard + (IsPressed() ? Vec4(kPressDepth, -kPressDepth, 0, 0) : Vec4(0)));
    SetMargins(*RTContentBg, info.VecTextBoard);
    TextTitle->Object().SetActive(info.IsShowText);
    TextTitle->SetAlignment(info.AnchorText);
    ImgTitleIcon->Object().SetActive(info.IsShowIcon);
    ImgCoin->Object().SetActive(info.IsShowCoin);
    RefreshBtnBg(info.BtnBgType);
}

void BtnCommon::RefreshBtnBg(BtnBgType type) {
    // Remembered even while the button is grey, so that turning back finds the right sprite.
    _btnBgType = type;
    ImgBtnBg->SetSprite(Resources::LoadSprite(
        InteractableType() ? UIConfig::BtnBgDic(type) : UIConfig::BtnBgGreyDic(type).value_or(GrayBtnBgName)));
}

void BtnCommon::RefreshText(ColorType colorType, FontType fontType) {
    _textColorType = colorType;
    _textFontType = fontType;
    if (InteractableType()) {
        TextTitle->RefreshColor(colorType);
        const BtnInfo& info = UIConfig::BtnInfoDic(_btnType.value_or(BtnType::BtnPrimary));
        // A gradient paints over the colour, so a label with a colour of its own has none.
        TextTitle->RefreshGradient(_customTextType ? FontType::text_mid : info.FontType);
        if (!_customTextType) {
            TextTitle->RefreshShrink(info.TextShrinkType);
            TextTitle->RefreshOutLine(UIConfig::TextInfoDic(info.FontType).IsOutline);
        }
    }
    TextTitle->RefreshFontType(fontType);
}

void BtnCommon::Refresh() {
    // RefreshBtnType overwrites _btnBgType with the type's default, which would lose a background
    // set separately.
    const BtnBgType background = _btnBgType;
    if (_btnType) RefreshBtnType(*_btnType);
    HideBlankIcon();
    RefreshBtnBg(background);
    if (_customTextType) RefreshText(_textColorType, _textFontType);
}

}  // namespace lantern
