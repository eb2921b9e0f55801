/*
 * Plays an opening clip when the panel opens and, once the button is clicked, a closing clip that
 * has to run out before the panel closes itself.
 */
#include "events/race/PanelPopRaceIntroduction.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopRaceIntroduction);

void PanelPopRaceIntroduction::OnOpen() {
    Wire(BtnIKnow, &PanelPopRaceIntroduction::OnBtnIKnowClick);
    Animation->Play("Ani_Event_Education_Start");
}

Task PanelPopRaceIntroduction::OnBtnIKnowClick() {
    SetPointEnable(false);
    // Closing at once would cut this clip short.
    co_await Delay(Animation->Play("Ani_Event_Education_End"));
    CloseSelf(false);
}

void PanelPopRaceIntroduction::CheckLayout() const {
    UIPanel::CheckLayout();
    Animation->RequireClip("Ani_Event_Education_Start");
    Animation->RequireClip("Ani_Event_Education_End");
}

}  // namespace lantern
