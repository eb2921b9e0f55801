/*
 * Builds the grid's recycled level cells and keeps the view on the last level. A refresh replaces
 * the items; one holder then serves many items in turn, its title rewritten on each update. Levels
 * may arrive before or after the grid is initialized, and both orders end in the same scroll.
 */
#include "screens/browser/LevelListAdapter.h"

#include "engine/resources/Layout.h"
#include "ui/panels/UIKit.h"

namespace lantern {

LANTERN_COMPONENT(CellLevel);
LANTERN_COMPONENT(LevelListAdapter);

void LevelListAdapter::Awake() {
    RecyclingGrid::Awake();
    CenterColumns(UIKit::Root().GetSize().x);
    Initialized.Add(UntilDestroyed(), [this] { ScrollToLast(); });
}

// Before initialization the scroll is left to the handler that `Awake` adds, which finds these
// items already set.
void LevelListAdapter::RefreshData(std::vector<LevelEntry> levels) {
    SetItems(std::move(levels));
    if (IsInitialized()) ScrollToLast();
}

std::unique_ptr<LevelHolder> LevelListAdapter::CreateViewsHolder() {
    auto holder = std::make_unique<LevelHolder>();
    holder->cell = Instantiate<CellLevel>("celllevel", &Content());
    // The handler holds a reference to the holder's index, not its value, so a tap reports the
    // item the cell shows now rather than the one it was made for.
    holder->Root = holder->cell->Object();
    // The grid keeps its holders for as long as it lives.
    holder->cell->Btn->OnClick.Add(UntilDestroyed(), [this, &index = holder->ItemIndex] {
        if (OnCellClick) OnCellClick(Items().at(index));
    });
    return holder;
}

void LevelListAdapter::UpdateViewsHolder(LevelHolder& holder) {
    // Index 0 reads as level 1.
    holder.cell->TextTitle->LocalizationText(Items()[holder.ItemIndex].LevelIndex + 1);
}

}  // namespace lantern
