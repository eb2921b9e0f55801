#pragma once

#include "events/race/RTHustleMatchingToast.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopRaceTipData : UIPanelData {
    /// Runs when the pop-up is dismissed; after Start it is handed to the race board.
    Action closeCb;
};

/// Where the day's race is started, or, once that is over, where the wait for the next is counted down.
/// Start replaces it with the race board without popping it: to wait for it, `co_await` its handle.
class PanelPopRaceTip : public PopupPanel<PanelPopRaceTip, PanelPopRaceTipData> {
public:
    Part<BtnCommon> BtnStart{this, "BtnStart"};
    /// The greyed button's two lines.
    Part<TextBase> TextTitle_Grey{this, "TextTitle_Grey"};
    Part<TextBase> TextTitle_GreyTime{this, "TextTitle_GreyTime"};
    Part<lantern::RTHustleMatchingToast> RTHustleMatchingToast{this, "RTHustleMatchingToast"};

    void OnBtnEscapeClick() override { Dismiss(); }
    void CheckLayout() const override;

protected:
    void OnOpen() override;

private:
    void RefreshStartButton();
    void Dismiss();
    void OnBtnStartClick();
    void HandOverToBoard();

    Timer _countdown;
    /// Close or Start has been chosen; whichever came first stands.
    bool _chosen = false;
};

}  // namespace lantern
