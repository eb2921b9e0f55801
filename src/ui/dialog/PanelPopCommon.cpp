/*
 * Fills a dialog from its data and then lays it out by hand. OnOpen shows or hides each part
 * according to whether its data is set, wires the callbacks, and finally positions the parts and
 * sizes the frame. The layout reads the same data rather than the parts, so a new optional part
 * needs both a fill step and a place in the layout.
 */
#include "ui/dialog/PanelPopCommon.h"

#include "engine/resources/Resources.h"
#include "ui/extensions/SceneObjectExtension.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopCommon);

namespace {

constexpr float kWidth = 928;
constexpr float kPictureHeight = 360;
constexpr float kBodyHeight = 360;
constexpr float kTopButtonHeight = 384;
constexpr float kBottomButtonHeight = 186;

void SetY(const Component& part, float y) {
    SceneObjectExtension::SetAnchoredY(part.Object(), y);
}

void FillText(TextBase& text, const std::optional<TextData>& data) {
    text.Object().SetActive(data.has_value());
    text.LocalizationText(data);
}

}  // namespace

void PanelPopCommon::OnOpen() {
    FillFrame();
    FillContent();
    FillButton(*BtnBottom, mData().BtnBottomConfig, mData().BtnBottomCallback);
    FillButton(*BtnTop, mData().BtnTopConfig, mData().BtnTopCallback);
    RefreshUISize();
}

void PanelPopCommon::FillFrame() {
    PanelPopBase->RTTitleBg->SetActive(mData().TitleTextData.has_value());
    // Only a dialog without a title swaps the background; with one, the sprite from the layout
    // stays.
    if (!mData().TitleTextData) ImgBg->SetSprite(Resources::LoadSprite("bg_setting_panel3"));
    PanelPopBase->TextTitle->LocalizationText(mData().TitleTextData);
    PanelPopBase->BtnClose->Object().SetActive(mData().HaveClose);
    WireClose(&PanelPopCommon::ClosePanel);
}

void PanelPopCommon::FillContent() {
    FillText(*TextContent, mData().ContentTextData);
    ImgContent->Object().SetActive(mData().ContentSprite != nullptr);
    ImgContent->SetSprite(mData().ContentSprite);
    FillText(*TextAction, mData().TextActionTextData);
    CallBackOnTap(TextAction->Object().GetComponent<Button>(), mData().OnTextActionClick);
}

void PanelPopCommon::FillButton(BtnCommon& button, const std::optional<BtnConfig>& config,
                                const Data::Callback& callback) {
    button.Object().SetActive(config.has_value());
    // The button is active before this call, and without a config it is left hidden and unstyled.
    if (config) button.RefreshBtnConfig(*config);
    CallBackOnTap(&button, callback);
}

void PanelPopCommon::CallBackOnTap(Button* button, const Data::Callback& callback) {
    // The handler holds its own copy of the callback. An empty one is not wired, so it can never
    // be called.
    if (callback) Wire(button, [this, callback] { callback(*this); });
}

/// The picture and the body hang from the frame's top; the buttons and the text action stand on its bottom.
void PanelPopCommon::RefreshUISize() {
    const bool hasTitle = mData().TitleTextData.has_value();
    const bool hasPicture = mData().ContentSprite != nullptr;
    // Without a title the picture and the text below it rise by 48 together: the picture from -275
    // to -227, the text from -594 to -546, always 319 apart.
    const float lift = hasTitle ? 0 : NoTitleTopContentOffsetY;
    SetY(*ImgContent, lift + ImgContentBaseY);
    SetY(*TextContent, hasPicture ? lift - 594 : hasTitle ? -290 : -146);
    SetY(*BtnTop, BtnTopY(hasTitle || hasPicture));
    SetY(*BtnBottom, BtnBottomBaseY);
    SetY(*TextAction, hasTitle || hasPicture ? TextActionBaseY : NoTitleTextActionY);
    PanelPopBase->Object().SetSize({kWidth, Height()});
}

// Each part adds a fixed height, however long its text is. A title, a body and both buttons give
// 138 + 360 + 384 + 186 = 1068. The text action adds nothing.
float PanelPopCommon::Height() const {
    const Data& data = mData();
    return (data.TitleTextData ? TitleHeight : 0) + (data.ContentSprite ? kPictureHeight : 0) +
           (data.ContentTextData ? kBodyHeight : 0) + (data.BtnTopConfig ? kTopButtonHeight : 0) +
           (data.BtnBottomConfig ? kBottomButtonHeight : 0);
}

float PanelPopCommon::BtnTopY(bool hasHeading) const {
    // A bottom button decides alone, even if there is a text action too: the top one then stands
    // at 350, which is 244 above the 106 of the bottom one.
    if (mData().BtnBottomConfig) return 350;
    if (!mData().TextActionTextData) return 116;
    return hasHeading ? 216 : NoTitleTextActionBtnTopY;
}

}  // namespace lantern
