/*
 * Declares a panel with a single button, whose click handler is a coroutine so that closing can
 * wait for an animation.
 */
#pragma once

#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopRaceIntroductionData : UIPanelData {};

/// The race's rules in three lines.
class PanelPopRaceIntroduction : public Panel<PanelPopRaceIntroduction, PanelPopRaceIntroductionData> {
public:
    Part<BtnBehaviour> BtnIKnow{this, "BtnIKnow"};

    void CheckLayout() const override;

protected:
    void OnOpen() override;

private:
    Task OnBtnIKnowClick();
};

}  // namespace lantern
