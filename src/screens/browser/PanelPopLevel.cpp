/*
 * Turns the section it was opened with into one grid entry for each level, and returns to the game
 * on a tap.
 */
#include "screens/browser/PanelPopLevel.h"

#include "screens/hud/PanelGame.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopLevel);

void PanelPopLevel::OnOpen() {
    // The grid is this panel's child, so it cannot outlive it.
    LevelList->OnCellClick = [this](const LevelEntry&) { OnLevelClick(); };
    Wire(ImgHeader->BtnBack, [this] { CloseSelf(); });
    const LevelSection& section = mData().Data;
    std::vector<LevelEntry> levels;
    // Both ends are included: a section of 100 to 199 gives 100 entries, titled 101 to 200.
    for (int index = section.MinLevelIndex; index <= section.MaxLevelIndex; ++index) levels.push_back({index});
    LevelList->RefreshData(std::move(levels));
    ImgHeader->TextTitle->LocalizationText(section.TextData);
}

// The tapped entry is dropped before this call, so the level in play does not change. The check
// ignores taps that come while the panel is already closing.
void PanelPopLevel::OnLevelClick() {
    if (!IsClosing()) Controller()->PopTo<PanelGame>(/*animation=*/false);
}

}  // namespace lantern
