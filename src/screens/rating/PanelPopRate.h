#pragma once

#include "core/GEvents.h"
#include "screens/feedback/MessageBox.h"
#include "screens/rating/SliderStar.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopRateData : UIPanelData {
    /// Runs once, when the rating is over, whichever way it went.
    Action FinishCallBack;
};

/// Asks for one to five stars. Five lead to the store; fewer turn it into a short form that asks what to do better.
class PanelPopRate : public PopupPanel<PanelPopRate, PanelPopRateData> {
public:
    Part<SceneObject> ImgIcon{this, "ImgIcon"};
    Part<TextBase> TextContent{this, "TextContent"};
    Part<SliderStar> LayoutStar{this, "LayoutStar"};
    Part<MessageBox> ScrollInputContent{this, "ScrollInputContent"};
    Part<BtnCommon> BtnSubmit{this, "BtnSubmit"};

    /// 0 until the player has rated.
    int StarCount = 0;

    void OnBtnEscapeClick() override { PanelPopBase->BtnClose->Click(); }

protected:
    void OnOpen() override;
    void OnGetFocus() override { LayoutStar->SetEnabled(true); }
    void OnLossFocus() override { LayoutStar->SetEnabled(false); }
    void OnClose() override;

private:
    void DealRateResult(const GEvent_RateUs& message);
    void TurnIntoForm();
    void ShowForm();
    void OnBtnSubmitClick();
    void Finish();
    Action TakeFinishCallBack();

    bool _isDealRate = false;
};

}  // namespace lantern
