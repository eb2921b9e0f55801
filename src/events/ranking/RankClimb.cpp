/*
 * Plays the steps by which the player's row climbs a ranking. Lift stores both rankings and clones
 * the row's visible part into a floating copy; the points, the counts and the move then act on
 * that copy, while the cells of the list are redrawn or slid beneath it. CloseGap repaints cells
 * without touching the list's items, Refill swaps the items, and SlideRowsBelow relies on that
 * swap. Land destroys the copy, so steps that use it must come before.
 */
#include "events/ranking/RankClimb.h"

#include "board/items/PropManager.h"
#include "board/items/RTPropMini.h"
#include "core/sound/SoundUtil.h"

namespace lantern {

LANTERN_COMPONENT(RankClimb);

void RankClimb::Lift(Ranking before, Ranking after) {
    _before = std::move(before);
    _after = std::move(after);
    // The cell is used unchecked, so the row must be in view here.
    const SceneObject& face = Ref(List->CellAt(From().RankIndex))->cellTrophyBg->Object();
    SceneObject& copy = face.Clone(&Object());
    copy.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    copy.SetSize(face.Size());
    copy.SetWorldPosition(face.WorldPosition());
    _copy = copy.GetComponent<CellTrophyBg>();
    _copy->Show(From());
    ShowFace(From().RankIndex, false);
}

void RankClimb::FlyPoints(RTPropMini& points, float endScale, Action onArrived) {
    PropManager::Instance().BtnCoin->OnlyShowCoinPos(true);
    SceneObject& medal = *Copy().RTPropTrophy;
    // The callback holds the copy by Ref, as Land may destroy it before the medal arrives. The
    // counter's display is switched back even then, but the sparkle, the sound and `onArrived` are
    // skipped.
    points.InitAnimation(medal.WorldPosition(), endScale, &medal, [copy = _copy, onArrived = std::move(onArrived)] {
        PropManager::Instance().BtnCoin->OnlyShowCoinPos(false);
        if (!copy) return;
        copy->ShowEfx();
        SoundUtil::PlaySound(GSoundKey::Eff_Score_In_Rank);
        if (onArrived) onArrived();
    });
}

void RankClimb::CountPoints(double seconds) {
    // Only the copy counts up; the list's own row gets the new total from Refill.
    Tween::Count(_copy, From().Points(), To().Points(), seconds, [&copy = Copy()](int n) { copy.ShowPoints(n); });
}

void RankClimb::CountRank(double seconds) {
    Tween::Count(_copy, From().RankIndex, To().RankIndex, seconds, [&copy = Copy()](int n) { copy.ShowRank(n); });
}

void RankClimb::CloseGap(LastRow lastRow) {
    if (!ChangesPlace()) return;
    for (const auto& holder : List->VisibleHolders()) {
        const int index = holder->ItemIndex;
        if (index < From().RankIndex) continue;
        // With ten rows and the player at index 5, cells 5 to 8 take `_before[6]` to `_before[9]`.
        // Cell 9 has no successor, so `lastRow` decides.
        if (index + 1 < std::ssize(_before)) {
            List->CellAt(index)->RefreshCellType(CellTrophy::CellType::Normal, _before[index + 1]);
            // The lifted row's own place shows the row below it too.
            ShowFace(index, true);
        } else if (lastRow == LastRow::Hidden) {
            ShowFace(index, false);
        }
    }
}

void RankClimb::Refill() {
    List->RefreshData(_after);
    ShowFace(To().RankIndex, false);
}

void RankClimb::SlideRowsBelow(double seconds, MakingRoom rows) {
    if (!ChangesPlace()) return;
    // For a climb from index 5 to 2, PassedRows slides 3, 4 and 5; EveryRowBelow goes on to the
    // last item.
    const int lowest = rows == MakingRoom::PassedRows ? From().RankIndex : List->ItemCount() - 1;
    for (const auto& holder : List->VisibleHolders()) {
        const int index = holder->ItemIndex;
        if (index > To().RankIndex && index <= lowest) SlideFace(*List->CellAt(index), -1, seconds, Ease::Linear);
    }
    SlideOutOfView(seconds, lowest);
}

/// The list keeps no row below its edge, so a copy stands in for what the lowest row in view showed before, as that
/// is pushed over the edge.
void RankClimb::SlideOutOfView(double seconds, int lowestSliding) {
    const int last = List->VisibleHolders().back()->ItemIndex;
    if (last <= To().RankIndex || last > lowestSliding || last + 1 >= List->ItemCount()) return;
    CellTrophy& cell = *List->CellAt(last);
    SceneObject& face = cell.cellTrophyBg->Object().Clone(&cell.Object());
    face.GetComponent<CellTrophyBg>()->Show(_after[last + 1]);
    Tween::MoveAnchored(face, Vec2(0, -Pitch(cell)), seconds).From(Vec2(0)).Ease(Ease::Linear).OnComplete([&face] {
        face.Destroy();
    });
}

Tween RankClimb::MoveToNewPlace(double seconds) {
    const CellTrophy* gap = List->CellAt(To().RankIndex);
    // If the new place is out of view the copy moves to its own height, so the caller still gets a
    // tween.
    return Tween::MoveWorldY(_copy, (gap ? gap->cellTrophyBg->Object() : _copy->Object()).WorldPosition().y, seconds);
}

void RankClimb::Land() {
    _copy->Object().Destroy();
    _copy = nullptr;
    ShowFace(To().RankIndex, true);
}

void RankClimb::ShowFace(int index, bool show) {
    if (const CellTrophy* cell = List->CellAt(index)) cell->cellTrophyBg->Object().SetActive(show);
}

void RankClimb::SlideFace(CellTrophy& cell, float rows, double seconds, Ease ease) {
    // With `rows` at -1 the offset starts at +Pitch, one place higher, and ends at zero.
    Tween::MoveAnchored(cell.cellTrophyBg->Object(), Vec2(0), seconds).From(Vec2(0, -rows * Pitch(cell))).Ease(ease);
}

}  // namespace lantern
