/*
 * Plays the player's climb after a won level, driven by clip events and timed waits. The opening
 * clip's "Complete" event starts `InitShowAnimation`, which books the points, moves the lifted row
 * to its new place and scrolls the list. Input stays blocked from `OnOpen` until the show, or
 * whatever follows it, gives it back. The end is the race's result if it is decided, else the
 * collection event if one is due, else the Continue button.
 */
#include "events/race/PanelPopHustleComplete.h"

#include <algorithm>

#include "core/sound/SoundUtil.h"
#include "events/CollectionHandOver.h"
#include "events/Exits.h"
#include "events/race/HustleManager.h"
#include "events/race/PanelPopRaceComplete.h"
#include "events/ranking/RankingScreen.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopHustleComplete);

namespace {
constexpr const char* kOpenClip = "HustleComplete_OpenRank";
constexpr const char* kCloseClip = "HustleComplete_CloseRank";
constexpr double kSlideSeconds = 1;
constexpr double kReleaseSeconds = 1.4;
}  // namespace

void PanelPopHustleComplete::OnOpen() {
    // Takes over the block of the level-complete pop-up, which ends as that one closes.
    SetPointEnable(false);
    Wire(BtnContinue, &PanelPopHustleComplete::OnBtnContinueClick);
    RegisterAnimation("Complete", [this] { InitShowAnimation(); });
    RegisterAnimation("Close_Complete", [this] { OnAniCloseComplete(); });
    // The opponents catch up before the rows are presented, while the player's points are still to
    // come; the climb therefore starts from the ranking before this level.
    RefreshTime();
    Present(mData().Earned(), HustleManager::Instance().GetHustleData());
    Animation->Play(kOpenClip);
}

void PanelPopHustleComplete::RefreshTime() {
    HustleManager& race = HustleManager::Instance();
    race.RefreshHustle(/*playerComplete=*/false);
    RankingScreen::ShowTimeLeft(*TextTime, race.TimeLeft(), race.ActivityEnded());
}

Task PanelPopHustleComplete::InitShowAnimation() {
    if (!BeginShow()) co_return;
    AwardPoints();
    co_await Delay(0.9);
    ScrollToNewPlace();
    co_await Delay(0.5);
    Climb->Refill();
    Climb->SlideRowsBelow(kSlideSeconds, RankClimb::MakingRoom::PassedRows);
    // Not awaited: the row settles while the others slide and the list gets ready to scroll.
    SettleRow();
    if (CollectionHandOver::Due() && !HustleManager::Instance().ActivityEnded()) {
        ShowWholeList();
        After(this, kReleaseSeconds, [this] { Animation->Play(kCloseClip); });
        co_return;
    }
    // `ShowWholeList` takes 1.9 seconds after a change of place but 0.9 without one. In the second
    // case the result opens before these 1.4 seconds are up, and `ShowRaceComplete` must cancel
    // the timer, or it would lift the result's own block on input.
    _release = After(this, kReleaseSeconds, [this] { SetPointEnable(true); });
    co_await ShowWholeList();
    Conclude();
}

void PanelPopHustleComplete::AwardPoints() {
    HustleManager& race = HustleManager::Instance();
    // The player's points go in before the opponents move again. If they reach the goal, the race
    // is decided and the refresh below leaves the opponents where they are.
    race.RefreshHustlePlayer(mData().Earned().Count);
    race.RefreshHustle(/*playerComplete=*/false);
    JumpToPlayer(/*itemPivot=*/0.75f);
    // The list still holds the old rows here, so the climb gets its start from them and its end
    // from the new ranking.
    Climb->Lift(List->Items(), race.GetHustleData());
    Climb->FlyPoints(*RTPropMiniTrophy, 0.4f, [this] {
        Climb->Copy().FX_CellTrophy->Play("Ani_Race_CellTrophy_RankMedal_Scale");
        Climb->CountPoints(0.5);
    });
    Tween::Scale(Climb->Copy(), 1.06f, 0.4);
    Climb->CloseGap(RankClimb::LastRow::StaysAsItWas);
}

/// Takes the lifted row to its place, stamps it down there, and leaves the list's own row in its stead.
Task PanelPopHustleComplete::SettleRow() {
    if (Climb->ChangesPlace()) {
        Climb->CountRank(0.35);
        co_await Climb->MoveToNewPlace(0.35);
    }
    co_await Delay(0.15);
    SoundUtil::PlaySound(GSoundKey::Eff_Rank_Set);
    co_await Delay(Climb->Copy().FX_CellTrophy->Play("Ani_Race_CellTrophy_Scale"));
    Climb->Land();
    CellTrophy* row = List->CellAt(Climb->To().RankIndex);
    // The list may have no cell for that place, hence the null test.
    if (row && Climb->ChangesPlace()) row->PlayRankImgBoxAni();
}

/// Once the rows are at rest, scrolls to the end of the list that the player is nearer to.
Task PanelPopHustleComplete::ShowWholeList() {
    co_await Delay((Climb->ChangesPlace() ? kSlideSeconds : 0) + 0.5);
    const ScrollTarget bottom{.index = List->ItemCount() - 1, .viewportOffset = 0.83f};
    List->SmoothScrollTo(Climb->To().RankIndex >= 3 ? bottom : ScrollTarget{.index = 0}, 0.3);
    co_await Delay(0.4);
}

void PanelPopHustleComplete::Conclude() {
    const HustleManager& race = HustleManager::Instance();
    if (race.ActivityEnded()) return ShowRaceComplete(race.GetPlayerData().RankIndex);
    RevealContinue();
}

void PanelPopHustleComplete::ShowRaceComplete(int rank) {
    _release.Cancel();
    PanelPopRaceComplete::Push(rank, /*formCompleteFlow=*/true, mData().OnNextClickCallback);
}

int PanelPopHustleComplete::GetScrollIndex(const Ranking& rows, const PlayerInfo& player) {
    return static_cast<int>(std::ranges::find(rows, player.Id, &PlayerInfo::Id) - rows.begin());
}

void PanelPopHustleComplete::OnAniCloseComplete() {
    // Released first, because the event's pop-up blocks input for its own show.
    SetPointEnable(true);
    Seam<CollectionHandOver>::Get()->Push(mData().OnNextClickCallback);
    CloseSelf(false);
}

void PanelPopHustleComplete::OnBtnContinueClick() {
    // Copied before the close, so that the call afterwards does not depend on the pop-up's data.
    const Action next = mData().OnNextClickCallback;
    Exits::LogNextClicked();
    CloseSelf(false);
    if (next) next();
}

void PanelPopHustleComplete::CheckLayout() const {
    UIPanel::CheckLayout();
    // Without the "Complete" event the show would not start, and the input blocked in `OnOpen`
    // would stay blocked.
    Animation->RequireClip(kOpenClip, {"Complete"});
    Animation->RequireClip(kCloseClip, {"Close_Complete"});
}

}  // namespace lantern
