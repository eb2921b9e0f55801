#pragma once

#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"
#include "ui/widgets/TextBaseLine.h"

namespace lantern {

class PanelPopCommon;

/// Each part of the dialog shows only when it is set here.
struct PanelPopCommonData : UIPanelData {
    /// It may close the dialog or leave it open. It runs for as long as the dialog is up, so it should hold a `Ref` to
    /// anything that might go before.
    using Callback = std::function<void(PanelPopCommon& dialog)>;

    std::optional<TextData> TitleTextData;
    std::optional<TextData> ContentTextData;
    SpriteRef ContentSprite;
    std::optional<TextData> TextActionTextData;
    Callback OnTextActionClick;
    std::optional<BtnConfig> BtnTopConfig;
    Callback BtnTopCallback;
    std::optional<BtnConfig> BtnBottomConfig;
    Callback BtnBottomCallback;
    bool HaveClose = false;
};

/// The general-purpose dialog, which is as high as its parts need. Only its close button closes it by itself.
class PanelPopCommon : public PopupPanel<PanelPopCommon, PanelPopCommonData> {
public:
    static constexpr float TitleHeight = 138;
    static constexpr float NoTitleTopContentOffsetY = 48;
    static constexpr float ImgContentBaseY = -275;
    static constexpr float BtnBottomBaseY = 106;
    static constexpr float TextActionBaseY = 105;
    static constexpr float NoTitleTextActionBtnTopY = 170;
    static constexpr float NoTitleTextActionY = 72;

    Part<ImgBase> ImgBg{this, "ImgBg"};
    Part<ImgBase> ImgContent{this, "ImgContent"};
    Part<TextBase> TextContent{this, "TextContent"};
    Part<BtnCommon> BtnTop{this, "BtnTop"};
    Part<BtnCommon> BtnBottom{this, "BtnBottom"};
    Part<TextBaseLine> TextAction{this, "TextAction"};

    void ClosePanel() { CloseSelf(); }

protected:
    void OnOpen() override;

private:
    void FillFrame();
    void FillContent();
    void FillButton(BtnCommon& button, const std::optional<BtnConfig>& config, const Data::Callback& callback);
    void CallBackOnTap(Button* button, const Data::Callback& callback);
    void RefreshUISize();
    float Height() const;
    float BtnTopY(bool hasHeading) const;
};

}  // namespace lantern
