/*
 * Holds the steps shared by pop-ups that show a climb in the ranking. Present resets the panel,
 * fills the list and hides the button and the top group; BeginShow then blocks input until
 * RevealContinue gives it back. OnClose brings the top group back.
 */
#include "events/ranking/RankClimbPanel.h"

#include <utility>

#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"
#include "core/sound/SoundUtil.h"
#include "events/ranking/RankingScreen.h"
#include "ui/extensions/AnimationExtension.h"

namespace lantern {

namespace {

constexpr double kSecondsToBreath = 2.2;

void ShowTopGroup(bool show) {
    if (GameHud* hud = GameManager::FindHud()) hud->ShowTopGroup(show);
}

}  // namespace

// Without a prop line the result is zero trophies, so callers need no check for an empty list.
PropData RankClimbData::Earned() const {
    return PropDataArray.empty() ? PropData{GEnum::Prop::Trophy, 0} : PropDataArray.front();
}

void RankClimbPanel::Present(const PropData& earned, Ranking rows) {
    _showStarted = false;
    BtnContinue->Object().SetActive(false);
    RTPropMiniTrophy->Init(earned);
    // The list must have its rows before JumpToPlayer, which looks for the player's row among
    // them.
    List->Present(std::move(rows));
    JumpToPlayer(/*itemPivot=*/1);
    ShowTopGroup(false);
}

void RankClimbPanel::OnClose() {
    ShowTopGroup(true);
}

void RankClimbPanel::Update() {
    if (!IsClosing()) RefreshTime();
}

bool RankClimbPanel::BeginShow() {
    // The flag is set and its old value tested in one step; Present clears it for the next show.
    if (std::exchange(_showStarted, true)) return false;
    SetPointEnable(false);
    return true;
}

void RankClimbPanel::JumpToPlayer(float itemPivot) {
    List->ScrollTo({.index = PlayerRow(List->Items()).RankIndex, .viewportOffset = 0.5f, .itemPivot = itemPivot});
}

void RankClimbPanel::ScrollToNewPlace() {
    // Both places come from the climb, so Lift must have run.
    if (!Climb->ChangesPlace()) return;
    SoundUtil::PlaySound(GSoundKey::Eff_Rank_Change);
    List->SmoothScrollTo({.index = Climb->To().RankIndex, .viewportOffset = 0.51f, .itemPivot = 1}, 0.25);
}

void RankClimbPanel::RevealContinue() {
    SceneObject& button = BtnContinue->Object();
    button.SetActive(true);
    button.SetScale(0);
    // The pop takes 0.2 + 0.12 = 0.32 seconds, and input returns at 0.2, when the button is at its
    // largest.
    GetSequence()
        .Append(Tween::Scale(button, 1.1f, 0.2))
        .AppendCallback([this] { SetPointEnable(true); })
        .Append(Tween::Scale(button, 1, 0.12))
        .InsertCallback(kSecondsToBreath,
                        [&button] { AnimationExtension::BreathAnimation(button, /*hasRewardedVideo=*/false); });
}

void RankClimbPanel::ShowMedalAnimation(Action after) {
    RankingScreen::PopMedal(RTPropMiniTrophy->Object(), *TrophyEfx).OwnedBy(this).OnComplete(std::move(after));
}

}  // namespace lantern
