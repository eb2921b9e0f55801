#pragma once

#include "board/themes/CellTheme.h"
#include "engine/controls/ListAdapter.h"

namespace lantern {

struct ThemeListItem {
    int ThemeIndex = 0;
    GEnum::Prop PropType = GEnum::Prop::None;
};

struct ThemeListHolder : ItemHolder {
    Ref<CellTheme> cell;
};

/// A recycling grid of theme previews, as wide as the screen. No screen uses it at present.
class ThemeListAdapter : public GridAdapter<ThemeListItem, ThemeListHolder> {
public:
    /// Room below the last row, for a bar that covers the grid's end.
    static constexpr float kBottomBarHeight = 305;

    std::function<void(ThemeListItem)> OnCellClick;

    /// Entries given before the list is ready make it start at its end; later ones keep its position.
    void SetData(std::vector<ThemeListItem> entries);
    void RefreshBottom(bool underBar);

protected:
    void Awake() override;
    std::unique_ptr<ThemeListHolder> CreateViewsHolder() override;
    void UpdateViewsHolder(ThemeListHolder& holder) override;

private:
    float _bottomPadding = 0;
};

}  // namespace lantern
