#pragma once

#include <functional>

#include "engine/controls/Button.h"
#include "engine/controls/ListAdapter.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

struct LevelEntry {
    /// Counted from 0.
    int LevelIndex = 0;
};

struct CellLevel : ViewController {
    Part<TextBase> TextTitle{this, "TextTitle"};
    Part<Button> Btn{this, "Btn"};
};

struct LevelHolder : ItemHolder {
    Ref<CellLevel> cell;
};

/// The level browser's grid of levels, with its columns centred on the screen.
class LevelListAdapter : public GridAdapter<LevelEntry, LevelHolder> {
public:
    std::function<void(const LevelEntry&)> OnCellClick;

    /// Shows the last of them.
    void RefreshData(std::vector<LevelEntry> levels);

protected:
    void Awake() override;
    std::unique_ptr<LevelHolder> CreateViewsHolder() override;
    void UpdateViewsHolder(LevelHolder& holder) override;

private:
    void ScrollToLast() { ScrollTo({.index = ItemCount() - 1}); }
};

}  // namespace lantern
