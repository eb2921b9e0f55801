/*
 * Presents the current event's prize, logs the event's start on opening, and hands over to the
 * ranking once the hide clip has played.
 */
#include "events/collection/PanelPopNewEvent.h"

#include "core/status/StatusUtil.h"
#include "events/collection/PanelPopEvent.h"
#include "events/collection/PrizePicture.h"
#include "services/analytics/AnalyticService.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopNewEvent);

namespace {
constexpr const char* kHideClip = "Ani_EventTip_Finsh";
}

void PanelPopNewEvent::OnOpen() {
    Wire(BtnContinue, &PanelPopNewEvent::OnBtnContinueClick);
    WireClose(&PanelPopNewEvent::OnBtnContinueClick);
    ShowPrize(*ImgMahjong);
    const int eventIdx = StatusUtil::CurEventIdx();
    // Logged on each opening of the panel, with both the event's index and the skin id derived
    // from it.
    AnalyticService::Instance().LogEvent(
        GAnalyticKey::co_event_start, {{GAnalyticKey::Param_co_event_id, eventIdx},
                                       {GAnalyticKey::Param_co_event_no, EventCollectionManger::SkinIdOf(eventIdx)}});
}

Task PanelPopNewEvent::OnBtnContinueClick() {
    SetPointEnable(false);
    co_await Delay(Animation->Play(kHideClip));
    CloseSelf(/*animation=*/false);
    // This panel is already closing, so the push goes to the top controller. NewEvent makes the
    // ranking play its opening clip.
    UIController::TopController().PushPanel<PanelPopEvent>({.PanelType = GEnum::EnterType::NewEvent});
}

void PanelPopNewEvent::CheckLayout() const {
    PopupPanel::CheckLayout();
    Animation->RequireClip(kHideClip);
}

}  // namespace lantern
