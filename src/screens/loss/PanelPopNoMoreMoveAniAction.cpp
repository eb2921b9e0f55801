/*
 * Turns the clip's "OnAniComplete" message into a signal shared by the run, so the listener needs
 * no pointer to this component; other messages are reported as not handled.
 */
#include "screens/loss/PanelPopNoMoreMoveAniAction.h"

#include "engine/host/RunInstance.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopNoMoreMoveAniAction);

namespace {
struct BannerEnded : Signal<> {};
}  // namespace

Signal<>& PanelPopNoMoreMoveAniAction::OnAniCompleteCallBack() {
    return RunInstance<BannerEnded>();
}

bool PanelPopNoMoreMoveAniAction::OnMessage(std::string_view name, std::string_view /*argument*/) {
    if (name != "OnAniComplete") return false;
    OnAniComplete();
    return true;
}

}  // namespace lantern
