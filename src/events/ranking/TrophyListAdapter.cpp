/*
 * Feeds ranking rows to a recycling list and draws each one through a CellTrophy. Present sets the
 * display type, initialises the list and hands it the rows; UpdateViewsHolder later reads the item
 * and the display type to fill a cell. Cells exist only for rows in view, so code that reaches for
 * one through CellAt must expect null.
 */
#include "events/ranking/TrophyListAdapter.h"

#include "engine/motion/Tween.h"
#include "engine/resources/Layout.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(TrophyListAdapter);

namespace {
constexpr int kTopRows = 9;
}

void TrophyListAdapter::Present(Ranking rows) {
    // The type is set first because UpdateViewsHolder passes it to each cell that it fills.
    SetCellShowType(CellTrophy::ShowType::ShowOnlyTrophy);
    Init();
    RefreshData(std::move(rows));
}

CellTrophy* TrophyListAdapter::CellAt(int index) const {
    const CellTrophyViewsHolder* holder = HolderIfVisible(index);
    return holder ? holder->CellTrophy.Get() : nullptr;
}

void TrophyListAdapter::HideTopRows() {
    for (int index = 0; index < kTopRows; ++index) {
        // Only the alpha changes, so the cell stays active and keeps its place.
        if (CellTrophy* cell = CellAt(index)) cell->Object().GetOrAddComponent<CanvasGroup>().alpha = 0;
    }
}

void TrophyListAdapter::FadeInTopRows() {
    const Sequence fades = Sequence(this).AppendInterval(0.66);
    for (int index = 0; index < kTopRows; ++index) {
        // Fades run in turn and grow longer, from 0.1 seconds for index 0 to 0.5 for index 8. With
        // all nine rows in view they take 2.7 seconds after the pause; a row out of view adds no
        // time.
        if (CellTrophy* cell = CellAt(index)) fades.Append(Tween::FadeGroup(cell, 1, 0.1 + 0.05 * index).From(0));
    }
}

void TrophyListAdapter::Describe(Fields& fields) {
    RecyclingList::Describe(fields);
    fields("CellTrophyViewsHolderPrefeb", CellTrophyViewsHolderPrefeb);
}

std::unique_ptr<CellTrophyViewsHolder> TrophyListAdapter::CreateViewsHolder() {
    auto holder = std::make_unique<CellTrophyViewsHolder>();
    holder->CellTrophy = Instantiate<CellTrophy>(CellTrophyViewsHolderPrefeb, &Content());
    holder->Root = holder->CellTrophy->Object();
    return holder;
}

void TrophyListAdapter::UpdateViewsHolder(CellTrophyViewsHolder& holder) {
    const PlayerInfo& row = Items()[holder.ItemIndex];
    const auto type = row.IsPlayer() ? CellTrophy::CellType::Self : CellTrophy::CellType::Normal;
    holder.CellTrophy->InitData(row, type, CellTrophy::ArrowType::None, _showType);
}

}  // namespace lantern
