/*
 * Takes a panel through its stages: open, closing while the exit motion plays, and closed.
 * `UIController` calls `Init` once, then `Open`, `Show` and `GetFocus` at each push; `Close` comes
 * through `UIManager` and ends in `FinishClosing`, at once or when the motion is over. The stage
 * changes before the hooks run, so a hook that closes the panel again has no effect.
 */
#include "ui/panels/UIPanel.h"

#include <utility>

#include "core/pools/PoolManager.h"
#include "engine/host/Bus.h"
#include "engine/scene/CanvasGroup.h"
#include "ui/panels/UIController.h"
#include "ui/panels/UIManager.h"

// The life of a panel. What it reads from its layout is in UIPanelLayout.cpp, its motions in UIPanelMotion.cpp.

namespace lantern {

void UIPanel::RunHook(void (UIPanel::*hook)()) {
    Guarded([this, hook] { (this->*hook)(); });
}

void UIPanel::Init(const OpenData& data) {
    mUIData = data;
    RunHook(&UIPanel::OnInit);
}

void UIPanel::Open(const OpenData& data) {
    // False at the first push. A panel pushed again while open first finishes its running motion,
    // then sheds the listeners, input block and answer of the previous round, or `OnOpen` would
    // add to them.
    if (std::exchange(_wasOpened, true)) {
        _transition.Kill(/*complete=*/true);
        EndOwnedWork();
        UIManager::Instance().LiftBlockOf(*this);
        mUIData = data;
        OnPoppedActionData.reset();
    }
    ApplySortingSettings();
    RunHook(&UIPanel::OnOpen);
    // `OnOpen` may close the panel, and an entry motion started now would replace the exit in
    // `_transition`.
    if (IsClosing()) return;
    RunHook(&UIPanel::ShowAnimationStart);
    Animate(ShowAnimationType, /*entering=*/true, [this] { RunHook(&UIPanel::ShowAnimationComplete); });
    // Built after `OnOpen`, so that the hook can still change these fields. It is kept because
    // `GetFocus` sends it again each time the panel returns to the top.
    _coinRequest = {UseBtnCoin, UseAnimation && HideAnimationType != AnimationType::None,
                    IsPanelPop ? UILevel::PopNavigationBar : UILevel::NavigationBar};
}

void UIPanel::Show() {
    Object().SetActive(true);
    RunHook(&UIPanel::OnShow);
}

void UIPanel::GetFocus() {
    Bus::Send(_coinRequest);
    RunHook(&UIPanel::OnGetFocus);
}

void UIPanel::LoseFocus() {
    RunHook(&UIPanel::OnLossFocus);
}

void UIPanel::CloseSelf(bool animation) {
    if (IsClosing() || !_controller) return;
    if (_controller->GetTopPanel() == this) {
        _controller->PopPanel(animation);
    } else {
        // Not on top, so the panel goes without animation or popped callback, and the focus stays
        // where it is.
        _controller->Discard(*this);
    }
}

void UIPanel::CloseWithResult(bool result, bool animation) {
    if (IsClosing()) return;
    OnPoppedActionData = result;
    CloseSelf(animation);
}

void UIPanel::Close(bool destroyed) {
    if (IsClosing()) return;
    _stage = Stage::Closing;
    Object().GetOrAddComponent<CanvasGroup>().blocksRaycasts = false;
    // Cuts the entry short, so that it does not run on against the exit.
    _transition.Kill();
    RunHook(&UIPanel::HideAnimationStart);
    Animate(HideAnimationType, /*entering=*/false, [this, destroyed] { FinishClosing(destroyed); });
}

void UIPanel::FinishClosing(bool destroyed) {
    _stage = Stage::Closed;
    _info.UIData = mUIData;
    // Comes before `RenumberPanelLayer` below, which leaves doomed objects out when it looks for
    // the lowest order.
    if (destroyed) Object().Destroy();
    OnClosedCallback.Emit();
    OnClosedCallback.Clear();
    RunHook(&UIPanel::OnClose);
    UIManager::Instance().LiftBlockOf(*this);
    UIManager::Instance().RenumberPanelLayer();
    RunHook(&UIPanel::HideAnimationComplete);
    Object().EndWorkInTree();
}

void UIPanel::OnDestroy() {
    // Matters when the object is destroyed without a pop; the stack would otherwise still list it.
    if (_controller) _controller->Unlist(*this);
    ClearUIComponents();
    mUIData = {};
}

void UIPanel::RegisterAnimation(const std::string& eventName, const Action& callback) {
    std::vector<ClipPlayer*> players = Object().GetComponentsInChildren<ClipPlayer>();
    std::erase_if(players, [&](const ClipPlayer* player) { return !player->HasEvent(eventName); });
    if (players.empty()) Logger::Fault(fmt::format("no clip of {} raises \"{}\"", Name(), eventName));
    for (ClipPlayer* player : players) player->OnEvent(this, eventName, callback);
}

void UIPanel::SetPointEnable(bool enable) {
    // Once the panel is closed nothing would lift its block any more, so a late request to block
    // is ignored.
    if (enable || !IsClosed()) UIManager::Instance().SetPointEnable(enable, this);
}

SceneObject* UIPanel::Borrow(const std::string& poolName, bool autoActive) {
    SceneObject* loan = PoolManager::Instance().GetObjectFromPool(poolName, autoActive);
    // The loan owns the listener: one that went back earlier, and may be someone else's by now, is left alone.
    if (loan) OnClosedCallback.Add(loan, [loan] { PoolManager::Instance().ReturnObjectToPool(loan); });
    return loan;
}

void UIPanel::ApplySortingSettings() {
    for (const auto& setting : _sortingSettings) setting.Apply(Object(), _layer);
}

void UIPanel::ShiftLayer(int shift) {
    // The layout brought its own canvas, so there is no order here to move along with.
    if (_layer == 0) return;
    _layer += shift;
    ApplySortingSettings();
}

}  // namespace lantern
