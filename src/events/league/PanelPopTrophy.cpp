/*
 * Opens the league's ranking, scrolls to the player and, if the day had ended, hands out a gift.
 * Control runs from OnOpen through the clip's events to AniComplete, then to ShowReward if the day
 * was over at opening. The gift box's result and the continue button both end in
 * OnBtnGotoNextLevel. Input stays off until the scroll in AniComplete has finished.
 */
#include "events/league/PanelPopTrophy.h"

#include "core/sound/SoundUtil.h"
#include "core/timers/GameTimer.h"
#include "events/Exits.h"
#include "events/league/TrophyManager.h"
#include "events/ranking/RankingScreen.h"
#include "events/rewards/PanelPopGiftBox.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopTrophy);
LANTERN_COMPONENT(AniTrophyShowHandler);

namespace {
constexpr const char* kOpenClip = "Trophy_OpenRank";
}

void PanelPopTrophy::OnOpen() {
    SetPointEnable(false);
    Wire(BtnBack, [this] { CloseSelf(); });
    Wire(BtnContinue, &PanelPopTrophy::OnBtnGotoNextLevel);
    // The clip calls these two by name; its third event, Complete, arrives through
    // AniTrophyShowHandler.
    RegisterAnimation("AniPreparation", [this] { AniPreparation(); });
    RegisterAnimation("AniStart", [this] { AniStart(); });
    // Read once: OnClaimed starts the next league behind the box, and ActivityEnded could then
    // answer differently.
    _trophyEnd = TrophyManager::Instance().ActivityEnded();
    RefreshTime();
    List->Present(TrophyManager::Instance().GetTrophyRankingList());
    List->ScrollTo({.index = 0});
    Animation->Play(kOpenClip);
    SoundUtil::PlaySound(GSoundKey::Eff_Rank_Open);
}

void PanelPopTrophy::Update() {
    // Final ranks go on saying so while the next league starts behind the gift box.
    if (!IsClosing() && !_trophyEnd) RefreshTime();
}

void PanelPopTrophy::RefreshTime() {
    RankingScreen::ShowTimeLeft(*TextTime, TrophyManager::Instance().RefreshTimeLeft());
}

void PanelPopTrophy::AniComplete() {
    const int place = TrophyManager::Instance().GetPlayerRankIndex();
    // Both values of 0.5 put the middle of the player's row at the middle of the view, after a
    // scroll of 1 s.
    List->SmoothScrollTo({.index = place, .viewportOffset = 0.5f, .itemPivot = 0.5f}, 1, this, [this] {
        SetPointEnable(true);
        if (_trophyEnd) ShowReward();
    });
}

void PanelPopTrophy::ShowReward() {
    // Taken before OnClaimed restarts the timer; gift, box and rank all have to describe the same
    // place.
    const int place = TrophyManager::Instance().GetPlayerRankIndex();
    const TrophyManager::Gift gift = TrophyManager::GiftFor(place);
    // The next league starts in the write that grants the gift, so that no quit can leave it to be claimed again.
    PanelPopGiftBoxData box{.GiftDic = {gift.items.begin(), gift.items.end()},
                            .OnClaimed = [] { TrophyManager::Timer().StartTimer(); },
                            .giftBoxRT = BoxAt(place),
                            .DailyTaskRewardIndex = gift.boxIndex,
                            .trophyReward = true,
                            .rankIndex = place};
    Controller()->PushPanel<PanelPopGiftBox>(UILevel::PopUI, /*animation=*/false, std::move(box),
                                             {this, [this](PanelResult) { OnBtnGotoNextLevel(); }});
}

SceneObject* PanelPopTrophy::BoxAt(int index) const {
    const CellTrophy* row = List->CellAt(index);
    SceneObject* box = row ? &row->cellTrophyBg->ImgBox->Object() : nullptr;
    return box && box->ActiveSelf() ? box : nullptr;
}

void PanelPopTrophy::OnBtnGotoNextLevel() {
    // A tap and the gift box's result can both lead here; the second finds the panel closing and
    // does nothing.
    if (IsClosing()) return;
    // Home goes first, because only a panel below the top can be deleted.
    Controller()->DeletePanel("PanelHome");
    CloseSelf(/*animation=*/false);
    Exits::StartCurrentLevel();
}

void PanelPopTrophy::CheckLayout() const {
    UIPanel::CheckLayout();
    // Without the Complete event AniComplete would not run and input would stay off, so the clip
    // must carry it.
    Animation->RequireClip(kOpenClip, {"AniPreparation", "AniStart", "Complete"});
}

bool AniTrophyShowHandler::OnMessage(std::string_view name, std::string_view /*argument*/) {
    if (name != "Complete") return false;
    Complete();
    return true;
}

}  // namespace lantern
