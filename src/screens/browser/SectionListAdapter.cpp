/*
 * Builds the rows of the section list and passes a tap on to `OnCellClick` with the section that
 * the row shows.
 */
#include "screens/browser/SectionListAdapter.h"

#include "engine/resources/Layout.h"

namespace lantern {

LANTERN_COMPONENT(CellSection);
LANTERN_COMPONENT(SectionListAdapter);

// Rows are reused for other sections, so the click handler refers to the holder's `ItemIndex` and
// reads it at the time of the tap. A copy taken here would stay at the value it had on creation.
std::unique_ptr<SectionHolder> SectionListAdapter::CreateViewsHolder() {
    auto holder = std::make_unique<SectionHolder>();
    holder->cell = Instantiate<CellSection>("cellsection", &Content());
    holder->Root = holder->cell->Object();
    // The list keeps its holders for as long as it lives.
    holder->cell->Btn->OnClick.Add(UntilDestroyed(), [this, &index = holder->ItemIndex] {
        if (OnCellClick) OnCellClick(Items().at(index));
    });
    return holder;
}

void SectionListAdapter::UpdateViewsHolder(SectionHolder& holder) {
    holder.cell->TextTitle->LocalizationText(Items()[holder.ItemIndex].TextData);
}

}  // namespace lantern
