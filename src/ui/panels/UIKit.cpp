/*
 * Finds the open panels by walking the scene below the layer root, not the controllers' lists, and
 * passes calls about the input blocker on to `UIManager`. The back key needs both: it goes to the
 * last open panel and is dropped while input is blocked.
 */
#include "ui/panels/UIKit.h"

#include "engine/scene/Canvas.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"

namespace lantern {

UIPanelTable& UIKit::Table() {
    return RunInstance<UIPanelTable>();
}

void UIKit::InitPointHolder() {
    UIManager::Instance().InitPointHolder();
}

void UIKit::SetPointEnable(bool enable) {
    UIManager::Instance().SetPointEnable(enable);
}

bool UIKit::IsPointEnabled() {
    return UIManager::Instance().IsPointEnabled();
}

std::vector<UIPanel*> UIKit::GetOpenPanels() {
    std::vector<UIPanel*> panels;
    for (const SceneObject* layer : Root().RTUILayerRoot->Children()) {
        for (const SceneObject* child : layer->Children()) {
            auto* panel = child->GetComponent<UIPanel>();
            if (panel && child->ActiveInHierarchy() && !panel->IsClosing()) panels.push_back(panel);
        }
    }
    return panels;
}

UIPanel* UIKit::GetTopPanel() {
    const std::vector<UIPanel*> panels = GetOpenPanels();
    // The layer counts before age: a panel in a later layer object wins over one that was pushed
    // after it into an earlier layer.
    return panels.empty() ? nullptr : panels.back();
}

void UIKit::OnBackKey() {
    if (UIPanel* top = GetTopPanel(); top && IsPointEnabled()) top->OnBtnEscapeClick();
}

void UIKit::SetSortingOrder(SceneObject& object, int order) {
    auto& canvas = object.GetOrAddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
}

}  // namespace lantern
