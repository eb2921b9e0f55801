#pragma once

#include "events/rewards/CellDailyReward.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopDailyRewardData : UIPanelData {};

/// The login calendar: coins for each day of an unbroken streak, once a day. It is dormant: nothing opens it.
class PanelPopDailyReward : public Panel<PanelPopDailyReward, PanelPopDailyRewardData> {
public:
    Part<TextBase> TextContent{this, "TextContent"};
    Part<BtnCommon> BtnClaim{this, "BtnClaim"};
    PartList<CellDailyReward> LayoutCellBg{this, "LayoutCellBg"};

    void CheckLayout() const override;

protected:
    void OnOpen() override;

private:
    std::size_t Today() const;
    void ShowCalendar(bool claimedToday);
    void OnBtnClaimClick();
    void Grant();

    /// The streak, today included.
    int _dayCount = 1;
    bool _claiming = false;
};

}  // namespace lantern
