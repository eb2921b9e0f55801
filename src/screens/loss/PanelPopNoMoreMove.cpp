#include "screens/loss/PanelPopNoMoreMove.h"

#include <utility>

#include "screens/loss/PanelPopNoMoreMoveAniAction.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopNoMoreMove);

void PanelPopNoMoreMove::OnOpen() {
    PanelPopNoMoreMoveAniAction::OnAniCompleteCallBack().Add(this, [this] { OnAniComplete(); });
}

/// The offer that the callback opens takes over the focus, so the play screen does not get it in between.
void PanelPopNoMoreMove::OnAniComplete() {
    if (const Action onCloseComplete = std::exchange(mData().OnCloseComplete, {})) Guarded(onCloseComplete);
    PanelPopNoMoreMoveAniAction::OnAniCompleteCallBack().Clear();
    CloseSelf(/*animation=*/false);
}

}  // namespace lantern
