#pragma once

#include "engine/scene/CanvasGroup.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopEventEndData : UIPanelData {
    bool IsWin = false;
    /// Runs when the pop-up has closed.
    Action OnBtnCallback;
};

/// The collection event's result. Opening it ends the event and awards the prize; its button only shows the handing
/// over.
class PanelPopEventEnd : public Panel<PanelPopEventEnd, PanelPopEventEndData> {
public:
    Part<TextBase> TextTitle{this, "TextTitle"};
    Part<TextBase> TextFinished{this, "TextFinished"};
    Part<TextBase> TextFinishedDes{this, "TextFinishedDes"};
    /// The whole tile, which flies to `ImgIcon`, and the skin's picture on it.
    Part<SceneObject> ImgMahjong{this, "ImgMahjong"};
    Part<ImgBase> ImgMahjongMagic{this, "ImgMahjongMagic"};
    Part<SceneObject> ImgIcon{this, "ImgIcon"};
    Part<SceneObject> FX_Event_IdleStar{this, "FX_Event_IdleStar"};
    Part<BtnCommon> BtnContinue{this, "BtnContinue"};
    /// Clear until the clips bring them in.
    PartList<CanvasGroup> Entering{this, "Entering"};

    void CheckLayout() const override;

protected:
    void OnOpen() override;

private:
    void InitUI() override;
    void ShowVerdict(GLanguageKey title, GLanguageKey description, GLanguageKey button);
    Task ShowWinAsync();
    Task ShowLossAsync();
    Task OnBtnBottomClick();
    Task OnBtnCollectAsync();

    Task _show;
};

}  // namespace lantern
