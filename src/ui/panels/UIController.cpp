/*
 * Keeps the stacks of panels and moves panels between them. A push looks the panel up in the table
 * or has it built, lists it here and runs its opening hooks; a pop unlists the top panel first and
 * then hands it to `UIManager` to close. A panel stands in one stack at a time, and its
 * `_controller` points back to that stack until it is popped or deleted. Emptied controllers are
 * first marked and then erased by a posted call.
 */
#include "ui/panels/UIController.h"

#include <memory>
#include <utility>

#include "engine/host/Dispatcher.h"
#include "ui/panels/UIKit.h"
#include "ui/panels/UIManager.h"

// Any hook of a panel may push or pop in its turn, so the list is always brought up to date before a hook runs.

namespace lantern {

namespace {

/// Oldest first. Dropped controllers stay in it until the frame is over.
std::vector<std::unique_ptr<UIController>>& Controllers() {
    return RunInstance<std::vector<std::unique_ptr<UIController>>>();
}

}  // namespace

// Searches from the newest back and skips dropped controllers, so a stack that was just emptied is
// not handed out again. If nothing is left, asking for `None` makes a `Default` one.
UIController& UIController::TopController(ControllerName name) {
    const bool any = name == ControllerName::None;
    for (auto each = Controllers().rbegin(); each != Controllers().rend(); ++each) {
        if (!(*each)->_dropped && (any || (*each)->_name == name)) return **each;
    }
    return Create(any ? ControllerName::Default : name);
}

UIController& UIController::Create(ControllerName name) {
    return *Controllers().emplace_back(new UIController(name));
}

void UIController::DropEmptyControllers() {
    // Covers every empty stack, including one that an earlier pop kept through `holdController`.
    for (const auto& controller : Controllers()) controller->_dropped = controller->_panels.empty();
    Dispatcher::Instance().Post(Owner::Run(), [] {
        // The flag is read again when this runs: a push in the meantime has cleared it in `Adopt`,
        // and that controller stays.
        std::erase_if(Controllers(), [](const auto& controller) { return controller->_dropped; });
    });
}

PanelHandle<UIPanel> UIController::PushPanel(std::string_view panelName, UILevel level, bool animation, OpenData data,
                                             PoppedAction onPopped) {
    return Push({.GameObjName = panelName, .Level = level, .UIData = std::move(data)}, animation, std::move(onPopped));
}

UIPanel* UIController::Push(const PanelSearchKeys& keys, bool animation, PoppedAction onPopped) {
    UIPanel* panel = UIKit::GetPanel(keys.GameObjName);
    const bool isNew = !panel;
    if (isNew) panel = UIManager::Instance().CreateUI(keys);
    if (!panel) {
        // Otherwise a controller made just for this push would stay behind with nothing in it.
        if (_panels.empty()) DropEmptyControllers();
        return nullptr;
    }
    if (UIPanel* top = GetTopPanel()) top->LoseFocus();
    // The panel is in no stack yet during `OnInit`, so `CloseSelf` does nothing there, and a panel
    // that the hook pushes here ends up below this one.
    if (isNew) panel->Init(keys.UIData);
    Adopt(*panel);
    panel->OnPoppedAction = std::move(onPopped);
    panel->UseAnimation = animation;
    panel->Open(keys.UIData);
    // `OnOpen` may have closed the panel again; `Show` must not activate it then.
    if (panel->IsClosing()) return panel;
    panel->Show();
    if (GetTopPanel() == panel) panel->GetFocus();
    return panel;
}

void UIController::Adopt(UIPanel& panel) {
    UIController* previous = panel._controller;
    // Needed even when the previous stack is this one: pushing A onto [A, B, C] gives [B, C, A],
    // not a second entry.
    if (previous) previous->Unlist(panel);
    _panels.emplace_back(panel);
    _dropped = false;
    panel._controller = this;
    if (previous && previous->_panels.empty()) DropEmptyControllers();
}

void UIController::Unlist(const UIPanel& panel) {
    std::erase_if(_panels, [&panel](const UIPanel* listed) { return listed == &panel; });
}

void UIController::Discard(UIPanel& panel) {
    Unlist(panel);
    panel._controller = nullptr;
    UIManager::Instance().CloseUI(panel, /*animation=*/false);
}

UIPanel* UIController::FindBelowTop(std::string_view panelName) const {
    const auto found = std::ranges::find(_panels, panelName, [](const UIPanel* panel) { return panel->Name(); });
    return found == _panels.end() || *found == GetTopPanel() ? nullptr : found->Get();
}

void UIController::PopPanel(bool animation) {
    if (!_panels.empty()) PopDownTo(BelowTop(), animation, /*holdController=*/false);
}

void UIController::PopTo(std::string_view panelName, bool animation, bool holdController) {
    if (_panels.empty() || GetTopPanel()->Name() == panelName) return;
    PopDownTo(FindBelowTop(panelName), animation, holdController);
}

// With [A, B, C, D] and target B, C is discarded, D is popped and B gets focus. The loop looks at
// the stack afresh each time, since a discarded panel's hooks may change it. A null target empties
// the stack.
void UIController::PopDownTo(UIPanel* target, bool animation, bool holdController) {
    UIPanel& top = *GetTopPanel();
    while (GetTopPanel() == &top && BelowTop() && BelowTop() != target) Discard(*BelowTop());
    if (top.IsClosing()) return;

    // Callback and result are taken before any hook runs, so a hook that pushes or changes the
    // panel cannot alter what the opener hears.
    const PoppedAction onPopped = std::exchange(top.OnPoppedAction, {});
    const PanelResult result = top.OnPoppedActionData;
    Unlist(top);
    top.UseAnimation = animation;
    top.LoseFocus();
    UIManager::Instance().CloseUI(top, animation);
    // A hook may have pushed another panel over the target, which then keeps the focus.
    if (target && GetTopPanel() == target) target->GetFocus();
    top._controller = nullptr;
    Guarded([&] { onPopped(result); });

    if (!_panels.empty() || holdController) return;
    DropEmptyControllers();
    if (UIPanel* remaining = UIKit::GetTopPanel()) remaining->GetFocus();
}

void UIController::DeletePanel(std::string_view panelName) {
    if (UIPanel* panel = FindBelowTop(panelName)) Discard(*panel);
}

}  // namespace lantern
