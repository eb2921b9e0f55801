#pragma once

#include <functional>
#include <typeinfo>

#include "engine/controls/Button.h"
#include "engine/controls/ListAdapter.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// A run of levels of one mode. Both ends belong to it, and count from 0.
struct LevelSection {
    int MinLevelIndex = 0;
    int MaxLevelIndex = 0;
    /// Its title.
    lantern::TextData TextData;
    /// `ClassicLevelData` or `HiddenLevelData`.
    const std::type_info* levelType = nullptr;
};

struct CellSection : ViewController {
    Part<TextBase> TextTitle{this, "TextTitle"};
    Part<Button> Btn{this, "Btn"};
};

struct SectionHolder : ItemHolder {
    Ref<CellSection> cell;
};

/// The level browser's list of sections.
class SectionListAdapter : public ListAdapter<LevelSection, SectionHolder> {
public:
    std::function<void(const LevelSection&)> OnCellClick;

    void RefreshData(std::vector<LevelSection> sections) { SetItems(std::move(sections)); }

protected:
    std::unique_ptr<SectionHolder> CreateViewsHolder() override;
    void UpdateViewsHolder(SectionHolder& holder) override;
};

}  // namespace lantern
