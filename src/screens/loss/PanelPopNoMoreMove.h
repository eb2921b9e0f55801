#pragma once

#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopNoMoreMoveData : UIPanelData {
    /// Runs once, when the banner has gone.
    Action OnCloseComplete;
};

/// The banner that says that no move is left. It plays its clip, calls back and deletes itself.
class PanelPopNoMoreMove : public Panel<PanelPopNoMoreMove, PanelPopNoMoreMoveData> {
public:
    /// Carries the clip and the relay of its end.
    Part<SceneObject> RTContent{this, "RTContent"};

protected:
    void OnOpen() override;

private:
    void OnAniComplete();
};

}  // namespace lantern
