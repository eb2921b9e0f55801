#pragma once

#include "engine/motion/Tween.h"
#include "events/ranking/TrophyListAdapter.h"

namespace lantern {

class RTPropMini;

/// The moves of the show that follows a won level: the player's row is lifted out of the list, takes its points, and
/// is put back at its new place. The race and the league each string them together at a pace of their own:
///
///     Lift, FlyPoints, CloseGap ... Refill, SlideRowsBelow, MoveToNewPlace ... Land
///
/// The lifted row is a copy that hangs from this component's object, which must lie above the list and outside its
/// mask. While it is lifted the rows below close up under it; once it has its new place, rows come down to make room
/// for it. The rows above the new place stay where they are, drawn, all the while.
class RankClimb : public Component {
public:
    /// What the list's last row shows once the gap is closed, when there is no row below it to take its place.
    enum class LastRow { StaysAsItWas, Hidden };
    /// Which rows come down one place, after `Refill`, to make room for the lifted one.
    enum class MakingRoom { PassedRows, EveryRowBelow };

    Part<TrophyListAdapter> List{this, "List"};

    /// The list shows `before`, and the player's row is in view.
    void Lift(Ranking before, Ranking after);
    /// The player's row before and after the win.
    const PlayerInfo& From() const { return PlayerRow(_before); }
    const PlayerInfo& To() const { return PlayerRow(_after); }
    bool ChangesPlace() const { return From().RankIndex != To().RankIndex; }
    /// The lifted row. Throws before `Lift` and after `Land`.
    CellTrophyBg& Copy() const { return *_copy; }

    /// Sends the earned points to the lifted row, which sparkles and chimes when they arrive.
    void FlyPoints(RTPropMini& points, float endScale, Action onArrived = {});
    void CountPoints(double seconds);
    void CountRank(double seconds);

    /// When the place changes, every row in view from the lifted one's place down shows the row that was below it.
    void CloseGap(LastRow lastRow);
    /// Shows the new ranking, with a gap for the lifted row.
    void Refill();
    /// After `Refill`: the rows below the gap come down one place into their own, the lowest of them out of view.
    void SlideRowsBelow(double seconds, MakingRoom rows);
    /// Takes the lifted row to the gap.
    Tween MoveToNewPlace(double seconds);
    /// Puts the list's own row in the lifted one's stead.
    void Land();

private:
    void ShowFace(int index, bool show);
    /// Moves what is seen of a row to its place, from `rows` rows further down.
    void SlideFace(CellTrophy& cell, float rows, double seconds, Ease ease);
    void SlideOutOfView(double seconds, int lowestSliding);
    float Pitch(const CellTrophy& cell) const { return cell.Object().Size().y + List->spacing.y; }

    Ranking _before;
    Ranking _after;
    Ref<CellTrophyBg> _copy;
};

}  // namespace lantern
