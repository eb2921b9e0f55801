/*
 * Builds a panel from its layout, gives it a sorting order above its neighbours in the layer and
 * enters it in the table; closing takes it out of the table before the exit starts. It also owns
 * the one full-size graphic that blocks input by being enabled. Orders grow with each new panel,
 * so the full screens are renumbered whenever a panel has finished closing.
 */
#include "ui/panels/UIManager.h"

#include <algorithm>

#include "engine/render/Graphic.h"
#include "engine/resources/Layout.h"
#include "engine/scene/Canvas.h"
#include "ui/panels/UIKit.h"
#include "ui/panels/UIPanel.h"

namespace lantern {

namespace {

/// The orders between two panels are left for their own effects.
constexpr int kOrderStep = 10;
// Gives the order 20000 * 1000 = 20,000,000, which still fits an int and lies far above
// `CanvasPanel` at 100,000.
constexpr auto kAboveEveryLayer = static_cast<UILevel>(20000);

std::vector<Canvas*> CanvasesOn(const SceneObject& layer) {
    std::vector<Canvas*> canvases;
    for (const SceneObject* child : layer.Children()) {
        auto* canvas = child->GetComponent<Canvas>();
        // A closing panel still counts until its object is destroyed, so a new one is sorted above
        // it.
        if (canvas && !child->IsDoomed()) canvases.push_back(canvas);
    }
    return canvases;
}

}  // namespace

UIPanel* UIManager::CreateUI(const PanelSearchKeys& keys) {
    auto* panel = Instantiate<UIPanel>(keys.GameObjName, &UIKit::Root().LayerRoot(keys.Level));
    if (!panel) return nullptr;
    SetLevelOfPanel(*panel, keys.Level);
    panel->Object().Stretch();
    panel->Object().SetName(std::string(keys.GameObjName));
    panel->_info = {keys.UIData, keys.Level, std::string(keys.AssetBundleName), panel->Object().Name(), keys.PanelType};
    UIKit::Table().Add(*panel);
    return panel;
}

void UIManager::SetLevelOfPanel(UIPanel& panel, UILevel level) {
    // A layout with a canvas of its own keeps its order, and `_layer` stays 0, which `ShiftLayer`
    // relies on.
    if (panel.Object().GetComponent<Canvas>()) return;
    int highest = SortingBase(level);
    for (const Canvas* canvas : CanvasesOn(*panel.Object().Parent())) highest = std::max(highest, canvas->sortingOrder);
    // In an empty `PopUI` layer the first panel gets 2000 + 10 = 2010, the next one 2020.
    panel._layer = highest + kOrderStep;
    UIKit::SetSortingOrder(panel.Object(), panel._layer);
}

void UIManager::CloseUI(UIPanel& panel, bool animation) {
    panel.UseAnimation = animation;
    UIKit::Table().Remove(panel);
    panel.Close(true);
}

void UIManager::RenumberPanelLayer() {
    const SceneObject* layer = UIKit::Root().FindLayerRoot(UILevel::Panel);
    const std::vector<Canvas*> canvases = layer ? CanvasesOn(*layer) : std::vector<Canvas*>();
    if (canvases.empty()) return;
    // With orders 30 and 40 the shift is 10 - 30 = -20, which gives 10 and 20. The layer's base is
    // 0, so 10 is also what a first panel would get.
    const int shift = kOrderStep - std::ranges::min(canvases, {}, &Canvas::sortingOrder)->sortingOrder;
    if (shift == 0) return;
    for (Canvas* canvas : canvases) {
        canvas->sortingOrder += shift;
        if (auto* panel = canvas->Object().GetComponent<UIPanel>()) panel->ShiftLayer(shift);
    }
}

void UIManager::InitPointHolder() {
    if (_pointHolder) return;
    _pointHolder = UIKit::AddOnRoot(SceneObject::Create("PointHolder").AddComponent<Graphic>(), kAboveEveryLayer);
    _pointHolder->Object().Stretch();
    _pointHolder->raycastTarget = true;
    _pointHolder->SetEnabled(false);
}

void UIManager::SetPointEnable(bool enable, UIPanel* blocker) {
    InitPointHolder();
    _pointHolder->SetEnabled(!enable);
    // Each call replaces the blocker, so a panel that closes later lifts only a block that is
    // still its own.
    _blocker = enable ? nullptr : blocker;
}

bool UIManager::IsPointEnabled() const {
    return !_pointHolder || !_pointHolder->Enabled();
}

void UIManager::LiftBlockOf(const UIPanel& panel) {
    if (_blocker == &panel) SetPointEnable(true);
}

}  // namespace lantern
