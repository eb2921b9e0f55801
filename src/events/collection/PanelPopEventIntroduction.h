/*
 * Declares a pop-up without data of its own, whose single button runs a task that plays an end
 * clip and then closes it.
 */
#pragma once

#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopEventIntroductionData : UIPanelData {};

/// Explains the collection event in three steps.
class PanelPopEventIntroduction : public Panel<PanelPopEventIntroduction, PanelPopEventIntroductionData> {
public:
    Part<BtnCommon> BtnIKnow{this, "BtnIKnow"};
    Part<ImgBase> ImgMahjong{this, "ImgMahjong"};

    void CheckLayout() const override;

protected:
    void OnOpen() override;

private:
    Task OnBtnCloseClickAsync();
};

}  // namespace lantern
