/*
 * Sets up two tabs with one section list each, and opens the level panel for a tapped section.
 * Both lists share one click handler and differ only in which is active. `BuildSections` stands
 * apart from the panel's state and cuts a range of levels into the entries such a list takes.
 */
#include "screens/browser/PanelPopSection.h"

#include <algorithm>

#include "screens/browser/PanelPopLevel.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopSection);

void PanelPopSection::OnOpen() {
    // The lists and the bar are this panel's children, so they cannot outlive it.
    ClassicList->OnCellClick = HiddenList->OnCellClick = [this](const LevelSection& tapped) { OnSectionClick(tapped); };
    LayoutSegment->SelectCallback = [this](int index) { OnTabSelected(index); };
    Wire(ImgHeader->BtnBack, [this] { CloseSelf(); });
    ImgHeader->TextTitle->LocalizationText(GLanguageKey::common_level);
    LayoutSegment->Init(
        {TextData::Of(GLanguageKey::common_level_classic), TextData::Of(GLanguageKey::common_level_hidden)});
    LayoutSegment->SetSelectingIndex(0);
    ClassicList->RefreshData({});
    HiddenList->RefreshData({});
}

void PanelPopSection::OnTabSelected(int index) {
    ClassicList->Object().SetActive(index == 0);
    HiddenList->Object().SetActive(index == 1);
}

void PanelPopSection::OnSectionClick(const LevelSection& section) {
    // The section is copied into the new panel's data, so that panel does not depend on this
    // list's items.
    if (!IsClosing()) Controller()->PushPanel<PanelPopLevel>({.Data = section});
}

// With a `maxLevelIndex` of 250 the runs are 0-99, 100-199 and 200-250, titled with 1 and 100, 101
// and 200, 201 and 251, then reversed so that 200-250 comes first. A negative maximum gives no
// sections. Keeping the address of `levelType` is sound for a `typeid` result, which lives until
// the program ends.
std::vector<LevelSection> PanelPopSection::BuildSections(const std::type_info& levelType, int maxLevelIndex,
                                                         const TextArg& titleFormat) {
    std::vector<LevelSection> sections;
    for (int first = 0; first <= maxLevelIndex; first += _levelCountPreSection + 1) {
        // The last section is cut short here, so that it names no level past the maximum.
        const int last = std::min(first + _levelCountPreSection, maxLevelIndex);
        sections.push_back({first, last, TextData::Of(titleFormat, first + 1, last + 1), &levelType});
    }
    std::ranges::reverse(sections);
    return sections;
}

}  // namespace lantern
