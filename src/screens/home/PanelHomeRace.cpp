// The home screen's daily race button, and the hand that introduces it.

#include "events/race/HustleManager.h"
#include "screens/home/PanelHome.h"

namespace lantern {

namespace {
constexpr float kTutorialMaskAlpha = 206.0f / 255;
constexpr float kTutorialFadeSeconds = 1;
}  // namespace

void PanelHome::InitRaceButton() {
    BtnTrophyBg->Object().SetActive(HustleManager::Instance().GetHustleState() != HustleState::Lock);
}

void PanelHome::OnTrophyClick() {
    EndRaceTutorial();
    HustleManager::Instance().SetHustDailyPop();
}

void PanelHome::CheckTutorialTrophy() {
    if (mData().Way == BackHomeWay::Default) EndRaceTutorial();
    if (mData().Way == BackHomeWay::TutorialHustle) ShowRaceTutorial();
}

void PanelHome::ShowRaceTutorial() {
    SceneObject& mask = ImgTutorialMask->Object();
    mask.SetActive(true);
    TutorialHand->SetActive(true);
    Tween::Fade(ImgTutorialMask, kTutorialMaskAlpha, kTutorialFadeSeconds).From(0);
    BtnRacePos->SetParent(&mask, /*keepWorldPose=*/true);
    TutorialHand->SetParent(&mask, /*keepWorldPose=*/true);
}

void PanelHome::EndRaceTutorial() {
    TutorialHand->SetActive(false);
    ImgTutorialMask->Object().SetActive(false);
    BtnRacePos->SetParent(BtnEventPos->Parent(), /*keepWorldPose=*/true);
}

}  // namespace lantern
