// The home screen's daily race button, and the hand that introduces it.

#include "core/GEvents.h"
#include "events/race/HustleManager.h"
#include "events/race/PanelPopHustle.h"
#include "events/race/PanelPopRaceTip.h"
#include "screens/home/PanelHome.h"

namespace lantern {

namespace {
// An opacity of 206 on a scale of 0 to 255, about 0.81.
constexpr float kTutorialMaskAlpha = 206.0f / 255;
constexpr float kTutorialFadeSeconds = 1;
constexpr double kSecondsBeforeTip = 0.5;
}  // namespace

void PanelHome::InitRaceButton() {
    BtnTrophyBg->Object().SetActive(HustleManager::Instance().GetHustleState() != HustleState::Lock);
}

// The tutorial ends and the daily pop is recorded whatever the state. An Open race then takes the
// player away from home, any other unlocked state puts the tip over it, and Lock opens nothing.
void PanelHome::OnTrophyClick() {
    EndRaceTutorial();
    HustleManager::Instance().SetHustDailyPop();
    const HustleState state = HustleManager::Instance().GetHustleState();
    if (state == HustleState::Open) {
        PushPanel<PanelPopHustle>({.hideBtnBack = false, .formHome = true});
        Bus::Send<GEvent_HustleAni_Play>();
    } else if (state != HustleState::Lock) {
        Controller()->PushPanel<PanelPopRaceTip>(UILevel::PopUI, /*animation=*/false);
    }
}

Task PanelHome::OfferRace() {
    // Saves the wait when no offer is due; the test after the delay has the last word.
    if (!HustleManager::Instance().IsRaceTipDue()) co_return;
    co_await Delay(kSecondsBeforeTip);
    // The player may have been quicker: gone to a level, opened a pop-up, or found the race by themselves.
    if (_zooming || Controller()->GetTopPanel() != this || !HustleManager::Instance().IsRaceTipDue()) co_return;
    co_await Controller()->PushPanel<PanelPopRaceTip>(UILevel::PopUI, /*animation=*/false);
}

void PanelHome::CheckTutorialTrophy() {
    // Any other way of coming home leaves the mask and the hand as they are.
    if (mData().Way == BackHomeWay::Default) EndRaceTutorial();
    if (mData().Way == BackHomeWay::TutorialHustle) ShowRaceTutorial();
}

void PanelHome::ShowRaceTutorial() {
    SceneObject& mask = ImgTutorialMask->Object();
    mask.SetActive(true);
    TutorialHand->SetActive(true);
    Tween::Fade(ImgTutorialMask, kTutorialMaskAlpha, kTutorialFadeSeconds).From(0);
    // The button and the hand become children of the mask but keep their place on the screen.
    // EndRaceTutorial has to move the button out again, or it would stay hidden along with the
    // mask.
    BtnRacePos->SetParent(&mask, /*keepWorldPose=*/true);
    TutorialHand->SetParent(&mask, /*keepWorldPose=*/true);
}

void PanelHome::EndRaceTutorial() {
    TutorialHand->SetActive(false);
    ImgTutorialMask->Object().SetActive(false);
    // The tutorial does not move BtnEventPos, so its parent marks where the race button belongs.
    // This also runs on trophy taps with no tutorial showing.
    BtnRacePos->SetParent(BtnEventPos->Parent(), /*keepWorldPose=*/true);
}

}  // namespace lantern
