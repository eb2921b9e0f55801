/*
 * Supplies samples of the level browser's two panels. One is pushed through the UI controller and
 * then filled, while the others only hand over data.
 */
#include "board/levels/LevelData.h"
#include "drive/PanelSamples.h"
#include "screens/browser/PanelPopLevel.h"
#include "screens/browser/PanelPopSection.h"

namespace lantern {

namespace {

template <class Mode>
std::vector<LevelSection> SectionsOf(int levels) {
    // Passes one less than the count, so 1234 levels become 1233.
    return PanelPopSection::BuildSections(typeid(Mode), levels - 1, "{0} – {1}");
}

void OpenFilledSections() {
    UIController::TopController().PushPanel<PanelPopSection>();
    // The lists belong to the live panel, so they are filled after the push, and only if the panel
    // is found.
    if (auto* panel = UIKit::GetPanel<PanelPopSection>()) {
        panel->ClassicList->RefreshData(SectionsOf<ClassicLevelData>(1234));
        panel->HiddenList->RefreshData(SectionsOf<HiddenLevelData>(142));
    }
}

const PanelSamples kSamples{
    Opening(PanelPopSection::NAME, {}, OpenFilledSections),
    Sample<PanelPopSection>([] { return PanelPopSectionData{}; }, "empty"),
    Sample<PanelPopLevel>([] { return PanelPopLevelData{.Data = SectionsOf<ClassicLevelData>(1234)[1]}; }),
};

}  // namespace

}  // namespace lantern
