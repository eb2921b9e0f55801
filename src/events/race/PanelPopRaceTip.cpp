/*
 * Shows either a live start button or a countdown refreshed each second, depending on whether the
 * race state is Complete, and leaves by one of two routes. Closing plays the end clip, whose event
 * closes the panel. Starting runs the matching show and then the finish clip, whose event pushes
 * the board and closes this panel. Both routes share `_chosen`, so the first one taken shuts out
 * the other.
 */
#include "events/race/PanelPopRaceTip.h"

#include <utility>

#include "events/race/HustleManager.h"
#include "events/race/PanelPopHustle.h"
#include "ui/toasts/ToastManager.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopRaceTip);

namespace {

bool RacedToday() {
    return HustleManager::Instance().GetHustleState() == HustleState::Complete;
}

}  // namespace

void PanelPopRaceTip::OnOpen() {
    _chosen = false;
    WireClose(&PanelPopRaceTip::Dismiss);
    Wire(BtnStart, &PanelPopRaceTip::OnBtnStartClick);
    RegisterAnimation("AniRaceTipEnd", [this] { CloseSelf(false); });
    RegisterAnimation("Finish", [this] { HandOverToBoard(); });
    // Assigned before the first refresh, which cancels it when there is nothing to wait for. In
    // the other order the timer would start after that cancel.
    _countdown = EveryRealTime(this, 1, [this] { RefreshStartButton(); });
    RefreshStartButton();
    HustleManager::Instance().SetHustDailyPop();
    Animation->Play("Ani_RaceTip_Start");
}

void PanelPopRaceTip::RefreshStartButton() {
    const bool waiting = RacedToday();
    BtnStart->SetInteractableType(!waiting);
    BtnStart->TextTitle->Object().SetActive(!waiting);
    TextTitle_Grey->Object().SetActive(waiting);
    TextTitle_GreyTime->Object().SetActive(waiting);
    if (!waiting) return _countdown.Cancel();
    const TimeSpan left = HustleManager::TimeToNextRace();
    TextTitle_GreyTime->LocalizationText("{0}h{1}m{2}s", left.Hours(), left.Minutes(), left.Seconds());
}

void PanelPopRaceTip::Dismiss() {
    // `exchange` sets the flag and returns its old value, so a second close, or a close after
    // Start, does nothing.
    if (std::exchange(_chosen, true)) return;
    Animation->Play("Ani_RaceTip_End");
    // Runs as the end clip starts, not once the panel has gone.
    if (const Action closeCb = mData().closeCb) closeCb();
}

void PanelPopRaceTip::OnBtnStartClick() {
    if (_chosen) return;
    // Returns with `_chosen` still false, so the panel can be closed after the toast.
    if (RacedToday()) return ToastManager::Instance().ShowToast(GLanguageKey::hustle_end_race_over_des);
    _chosen = true;
    BtnStart->interactable = false;
    SetPointEnable(false);
    RTHustleMatchingToast->StartRace([this] { Animation->Play("Ani_RaceTip_Finsh"); });
}

void PanelPopRaceTip::HandOverToBoard() {
    // Released first, because the board blocks input for its own opening.
    SetPointEnable(true);
    Controller()->PushPanel<PanelPopHustle>(UILevel::PopUI, /*animation=*/false,
                                            {.hideBtnBack = true, .normalClose = true, .closeCb = mData().closeCb});
    CloseSelf(false);
}

void PanelPopRaceTip::CheckLayout() const {
    UIPanel::CheckLayout();
    Animation->RequireClip("Ani_RaceTip_Start");
    Animation->RequireClip("Ani_RaceTip_End", {"AniRaceTipEnd"});
    Animation->RequireClip("Ani_RaceTip_Finsh", {"Finish"});
}

}  // namespace lantern
