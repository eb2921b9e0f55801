/*
 * Keeps panels in the order they were added and finds them by name, class or both.
 */
#include "ui/panels/UIPanelTable.h"

#include "ui/panels/UIPanel.h"

namespace lantern {

void UIPanelTable::Add(UIPanel& panel) {
    _panels.emplace_back(panel);
}

void UIPanelTable::Remove(const UIPanel& panel) {
    std::erase_if(_panels, [&panel](const UIPanel* listed) { return !listed || listed == &panel; });
}

// The class must match exactly, so a base class finds no derived panel. With neither key given,
// nothing matches.
UIPanel* UIPanelTable::Find(const PanelSearchKeys& keys) const {
    for (UIPanel* panel : _panels) {
        if (!panel || (keys.PanelType && *keys.PanelType != typeid(*panel))) continue;
        if (keys.GameObjName.empty() ? keys.PanelType != nullptr : keys.GameObjName == panel->Name()) return panel;
    }
    return nullptr;
}

}  // namespace lantern
