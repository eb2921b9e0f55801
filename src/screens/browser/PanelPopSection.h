#pragma once

#include "screens/browser/SectionListAdapter.h"
#include "ui/panels/Panel.h"
#include "ui/widgets/ImgHeader.h"
#include "ui/widgets/LayoutSegment.h"

namespace lantern {

struct PanelPopSectionData : UIPanelData {};

/// The level browser's first step: sections of a hundred levels, on a tab for each mode. It is dormant: no screen opens
/// it, and both of its lists are empty.
class PanelPopSection : public Panel<PanelPopSection, PanelPopSectionData> {
public:
    Part<lantern::ImgHeader> ImgHeader{this, "ImgHeader"};
    Part<lantern::LayoutSegment> LayoutSegment{this, "LayoutSegment"};
    Part<SectionListAdapter> ClassicList{this, "ClassicList"};
    Part<SectionListAdapter> HiddenList{this, "HiddenList"};

    /// The sections of a mode, the highest first. `titleFormat` takes the numbers of a section's first and last level.
    static std::vector<LevelSection> BuildSections(const std::type_info& levelType, int maxLevelIndex,
                                                   const TextArg& titleFormat);

protected:
    void OnOpen() override;

private:
    /// The levels of a section that follow its first.
    static constexpr int _levelCountPreSection = 99;

    void OnTabSelected(int index);
    void OnSectionClick(const LevelSection& section);
};

}  // namespace lantern
