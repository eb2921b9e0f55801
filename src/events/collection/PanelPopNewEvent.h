#pragma once

#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopNewEventData : UIPanelData {};

/// Announces a collection event and its prize. Either of its buttons leads to the ranking.
class PanelPopNewEvent : public PopupPanel<PanelPopNewEvent, PanelPopNewEventData> {
public:
    Part<ImgBase> ImgMahjong{this, "ImgMahjong"};
    Part<BtnCommon> BtnContinue{this, "BtnContinue"};

    void CheckLayout() const override;

protected:
    void OnOpen() override;

private:
    Task OnBtnContinueClick();
};

}  // namespace lantern
