#pragma once

#include <string>

#include "engine/controls/ListAdapter.h"
#include "events/ranking/CellTrophy.h"

namespace lantern {

struct CellTrophyViewsHolder : ItemHolder {
    Ref<lantern::CellTrophy> CellTrophy;
};

/// The scrolling list of a ranking, the race's or the league's.
class TrophyListAdapter : public ListAdapter<PlayerInfo, CellTrophyViewsHolder> {
public:
    /// The layout of a row.
    std::string CellTrophyViewsHolderPrefeb = "celltrophy";

    /// Shown at once, or when the list is initialised.
    void RefreshData(Ranking rows) { SetItems(std::move(rows)); }
    void SetCellShowType(CellTrophy::ShowType showType) { _showType = showType; }
    void RefreshScrollViewInfo() { RefreshGeometry(); }
    /// Initialises the list, if need be, and shows the rows as the pop-ups want them.
    void Present(Ranking rows);

    /// None for a row that is not in view.
    CellTrophy* CellAt(int index) const;
    /// Makes the top rows clear, for `FadeInTopRows`.
    void HideTopRows();
    /// After a pause, one after the other.
    void FadeInTopRows();

    void Describe(Fields& fields) override;

protected:
    std::unique_ptr<CellTrophyViewsHolder> CreateViewsHolder() override;
    void UpdateViewsHolder(CellTrophyViewsHolder& holder) override;

private:
    CellTrophy::ShowType _showType = CellTrophy::ShowType::ShowAll;
};

}  // namespace lantern
