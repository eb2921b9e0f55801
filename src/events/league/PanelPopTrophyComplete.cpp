/*
 * Shows the player's climb in the league after a won level. OnOpen counts the level, refreshes the
 * ranking and presents it; the clip's Complete event starts OnAniComplete, which awards the
 * trophies, lifts a copy of the player's row, scrolls to the new place, lands the copy and reveals
 * the button. `Climb` carries the copy and the new place through these steps, so AwardTrophies has
 * to come first.
 */
#include "events/league/PanelPopTrophyComplete.h"

#include "core/sound/SoundUtil.h"
#include "core/status/StatusUtil.h"
#include "core/timers/GameTimer.h"
#include "events/Exits.h"
#include "events/league/PanelPopTrophy.h"
#include "events/league/TrophyManager.h"
#include "events/ranking/RankingScreen.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopTrophyComplete);
LANTERN_COMPONENT(AniTrophyCompleteHandler);

namespace {

constexpr const char* kOpenClip = "TrophyComplete_OpenRank";
constexpr double kCountSeconds = 0.5;
constexpr double kLiftSeconds = 0.15;
constexpr double kSettleSeconds = 0.1;
constexpr double kSlideSeconds = 0.5;
constexpr float kRestingInset = 40;

ScrollTarget Middle(int index) {
    return {.index = index, .viewportOffset = 0.5f, .itemPivot = 1};
}

/// A row at the edge of the places that rise or drop shows a little more of the other side.
float LiftPivot(int index) {
    // Were RankUpIndex 10, row 9 would get 0.25; the row at RankKeepIndex gets 0.75 and the others
    // 1.
    if (index == TrophyManager::RankUpIndex - 1) return 0.25f;
    return index == TrophyManager::RankKeepIndex ? 0.75f : 1;
}

/// The end of the list, for a place that is close to one.
std::optional<ScrollTarget> NearEnd(int index, int rows) {
    // Of 30 rows, 0 to 2 go to the top, 26 to 29 to the bottom, and 3 to 25 to neither. The top is
    // tested first, so it wins in a short list.
    if (index < 3) return ScrollTarget{.index = 0};
    if (index >= rows - 4) return ScrollTarget{.index = rows - 1, .viewportOffset = 0.83f};
    return std::nullopt;
}

}  // namespace

void PanelPopTrophyComplete::OnOpen() {
    Wire(BtnContinue, &PanelPopTrophyComplete::OnBtnContinueClick);
    RefreshTime();
    StatusUtil::SetTrophyTodayCompleteLevel(StatusUtil::TrophyTodayCompleteLevel() + 1);
    TrophyManager& league = TrophyManager::Instance();
    league.RefreshTrophyRankingList(/*updateScore=*/true);
    Present(mData().Earned(), league.GetTrophyRankingList());
    Animation->Play(kOpenClip);
}

void PanelPopTrophyComplete::RefreshTime() {
    RankingScreen::ShowTimeLeft(*TextTime, TrophyManager::Instance().RefreshTimeLeft());
}

Task PanelPopTrophyComplete::OnAniComplete() {
    if (!BeginShow()) co_return;
    AwardTrophies();
    co_await Delay(0.65);
    ScrollToNewPlace();
    co_await Delay(0.5);
    List->ScrollTo(Middle(Climb->To().RankIndex));
    Climb->Refill();
    Climb->SlideRowsBelow(kSlideSeconds, RankClimb::MakingRoom::EveryRowBelow);
    // Started but not awaited: the copy settles while the rows below are still sliding. The wait
    // that follows is for the slide, and applies only if the place changed.
    SettleRow();
    if (Climb->ChangesPlace()) co_await Delay(kSlideSeconds);
    co_await ShowSurroundings();
    RevealContinue();
}

void PanelPopTrophyComplete::AwardTrophies() {
    TrophyManager& league = TrophyManager::Instance();
    league.GameComplete(mData().Earned().Count);
    TrophyManager::Timer().RefreshTimer();
    JumpToPlayer(LiftPivot(PlayerRow(List->Items()).RankIndex));
    // The list still holds the old rows, while the league already has the new ranking; Climb needs
    // both.
    Climb->Lift(List->Items(), league.GetTrophyRankingList());
    Climb->CountPoints(kCountSeconds);
    Climb->CountRank(kCountSeconds);
    Climb->FlyPoints(*RTPropMiniTrophy, 0.3f);
    Tween::Scale(Climb->Copy(), 1.09f, kLiftSeconds);
    Climb->CloseGap(RankClimb::LastRow::Hidden);
}

Task PanelPopTrophyComplete::SettleRow() {
    SoundUtil::PlaySound(GSoundKey::Eff_Rank_Set);
    // Runs beside the scaling for the same 0.1 s, so awaiting the scale covers both.
    Climb->MoveToNewPlace(kSettleSeconds).Ease(Ease::Linear);
    co_await Tween::Scale(Climb->Copy(), 1, kSettleSeconds).Ease(Ease::Linear);
    Climb->Land();
    // The next row is still sliding out from under it.
    if (const CellTrophy* row = List->CellAt(Climb->To().RankIndex)) row->Object().SetAsLastSibling();
}

/// Brings the list to rest: at its end when the player is near one, else around the player.
Task PanelPopTrophyComplete::ShowSurroundings() {
    const std::optional<ScrollTarget> end = NearEnd(Climb->To().RankIndex, List->ItemCount());
    if (end) {
        co_await Delay(1);
        // The 0.4 s wait gives the 0.3 s scroll time to finish.
        List->SmoothScrollTo(*end, 0.3);
        co_await Delay(0.4);
    }
    List->padding.top = List->padding.bottom = kRestingInset;
    List->RefreshScrollViewInfo();
    List->ScrollTo(end.value_or(Middle(Climb->To().RankIndex)));
}

void PanelPopTrophyComplete::OnBtnContinueClick() {
    // Copied before CloseSelf, so the call below does not depend on the panel's data.
    const Action next = mData().OnNextClickCallback;
    Exits::LogNextClicked();
    CloseSelf(/*animation=*/false);
    // When the league has ended, `next` is dropped: PanelPopTrophy starts the level itself.
    if (TrophyManager::Instance().ActivityEnded()) {
        UIController::TopController().PushPanel<PanelPopTrophy>(UILevel::Panel, /*animation=*/false);
    } else if (next) {
        next();
    }
}

void PanelPopTrophyComplete::CheckLayout() const {
    UIPanel::CheckLayout();
    Animation->RequireClip(kOpenClip, {"Complete"});
}

bool AniTrophyCompleteHandler::OnMessage(std::string_view name, std::string_view /*argument*/) {
    if (name != "Complete") return false;
    Complete();
    return true;
}

}  // namespace lantern
