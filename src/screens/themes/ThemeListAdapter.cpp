/*
 * Feeds theme previews to a recycling grid. A few holders are reused for many items, so the
 * picture, the state and the tapped item are looked up through the holder's current `ItemIndex`.
 */
#include "screens/themes/ThemeListAdapter.h"

#include "board/themes/ThemeManager.h"
#include "engine/resources/Layout.h"
#include "ui/panels/UIKit.h"

namespace lantern {

LANTERN_COMPONENT(ThemeListAdapter);

namespace {

CellTheme::Type StateOf(ThemeListItem item) {
    const ThemeManager& themes = ThemeManager::Instance();
    // Asked first, so a locked theme shows as locked whatever is in use.
    if (!themes.ThemeUnlock(item.PropType, item.ThemeIndex)) return CellTheme::Type::Lock;
    return themes.ThemeInUse(item.PropType, item.ThemeIndex) ? CellTheme::Type::Selecting : CellTheme::Type::Unlock;
}

}  // namespace

void ThemeListAdapter::Awake() {
    RecyclingGrid::Awake();
    // The layout's own padding is kept, so that repeated `RefreshBottom` calls do not add up: 20
    // becomes 325 under a bar and 20 again without it.
    _bottomPadding = padding.bottom;
    CenterColumns(UIKit::Root().GetSize().x);
    Initialized.Add(this, [this] {
        if (ItemCount() > 0) ScrollTo({.index = ItemCount() - 1});
    });
}

void ThemeListAdapter::SetData(std::vector<ThemeListItem> entries) {
    SetItems(std::move(entries));
}

void ThemeListAdapter::RefreshBottom(bool underBar) {
    padding.bottom = _bottomPadding + (underBar ? kBottomBarHeight : 0);
    RefreshGeometry();
}

std::unique_ptr<ThemeListHolder> ThemeListAdapter::CreateViewsHolder() {
    auto holder = std::make_unique<ThemeListHolder>();
    holder->cell = Instantiate<CellTheme>("celltheme", &Content());
    holder->Root = holder->cell->Object();
    // A holder lasts as long as the list.
    holder->cell->Btn->OnClick.Add(this, [this, &shown = *holder] {
        if (OnCellClick) OnCellClick(Items().at(shown.ItemIndex));
    });
    return holder;
}

void ThemeListAdapter::UpdateViewsHolder(ThemeListHolder& holder) {
    const ThemeListItem item = Items().at(holder.ItemIndex);
    holder.cell->ImgPreload->SetSprite(ThemeManager::Instance().ThemePreloadSprite(item.PropType, item.ThemeIndex));
    holder.cell->SetCheckType(StateOf(item));
}

}  // namespace lantern
