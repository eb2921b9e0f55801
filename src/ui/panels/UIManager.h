#pragma once

#include "engine/host/RunInstance.h"
#include "ui/panels/PanelInfo.h"

namespace lantern {

class Graphic;
class UIPanel;

/// Builds panels and sorts them into their layers, and holds the input blocker. `UIController` decides when.
class UIManager {
public:
    static UIManager& Instance() { return RunInstance<UIManager>(); }

    /// Builds the panel on top of its layer and lists it in the table; none of its hooks has run yet.
    /// A layout that is missing, or is no panel, is reported and gives nothing.
    UIPanel* CreateUI(const PanelSearchKeys& keys);
    /// Takes the panel out of the table and starts its closing.
    void CloseUI(UIPanel& panel, bool animation);
    /// Shifts the full screens down so that the lowest is first in its layer: their orders never creep upwards.
    void RenumberPanelLayer();

    void InitPointHolder();
    /// A block that names a `blocker` is lifted when that panel closes, unless a later call has replaced it.
    void SetPointEnable(bool enable, UIPanel* blocker = nullptr);
    bool IsPointEnabled() const;
    void LiftBlockOf(const UIPanel& panel);

private:
    static void SetLevelOfPanel(UIPanel& panel, UILevel level);

    Ref<Graphic> _pointHolder;
    Ref<UIPanel> _blocker;
};

}  // namespace lantern
