#pragma once

#include <vector>

#include "ui/panels/PanelInfo.h"

namespace lantern {

class UIPanel;

/// Every panel that is open and not yet closing, oldest first.
class UIPanelTable {
public:
    void Add(UIPanel& panel);
    void Remove(const UIPanel& panel);
    /// The first that has the keys' name and class.
    UIPanel* Find(const PanelSearchKeys& keys) const;

private:
    std::vector<Ref<UIPanel>> _panels;
};

}  // namespace lantern
