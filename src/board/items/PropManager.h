#pragma once

#include "board/items/BtnCoin.h"
#include "board/items/ComMagic.h"
#include "board/items/PropData.h"
#include "core/DrovSingleton.h"
#include "ui/panels/PanelEvents.h"
#include "ui/panels/UIPanel.h"

namespace lantern {

/// Grants coins and themes as rewards, and owns the counters on the UI root.
class PropManager : public DrovSingleton<PropManager> {
public:
    /// There for the whole run, from `Init` on.
    Ref<lantern::BtnCoin> BtnCoin;
    /// Only after `InitComMagic`.
    Ref<lantern::ComMagic> ComMagic;

    void Init();
    void InitBtnCoin();
    void InitComMagic();

    /// Grants `number` coins, or unlocks the theme of that index; other kinds are ignored. With `animation` the
    /// got-prop pop-up presents it and `callback` gets that pop-up's result. Nothing is reported to analytics.
    void AddProp(GEnum::Prop propType, int number, bool animation, PoppedAction callback = {},
                 bool panelAnimation = true);

    void OnBtnChange(const GEvent_BtnCoin_Change& change);
    // Lift a counter above the pop-ups, and put it back.
    void PopBtnBorrow();
    void PopBtnBack();
    void ComMagicBorrow();
    void PopComMagicBack();
};

}  // namespace lantern
