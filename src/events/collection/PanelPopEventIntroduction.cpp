/*
 * Puts the prize on a tile and, at the button, plays the end clip before closing.
 */
#include "events/collection/PanelPopEventIntroduction.h"

#include "events/collection/PrizePicture.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopEventIntroduction);

namespace {
constexpr const char* kEndClip = "Ani_Event_Education_End";
}

void PanelPopEventIntroduction::OnOpen() {
    Wire(BtnIKnow, &PanelPopEventIntroduction::OnBtnCloseClickAsync);
    ShowPrize(*ImgMahjong);
}

Task PanelPopEventIntroduction::OnBtnCloseClickAsync() {
    // Off before the wait, so that a second tap cannot restart the exit; the clip is the exit, so
    // closing adds no animation.
    SetPointEnable(false);
    co_await Delay(Animation->Play(kEndClip));
    CloseSelf(/*animation=*/false);
}

void PanelPopEventIntroduction::CheckLayout() const {
    Panel::CheckLayout();
    Animation->RequireClip(kEndClip);
}

}  // namespace lantern
