#pragma once

#include "engine/host/Signal.h"
#include "engine/scene/Component.h"

namespace lantern {

/// Passes the end of the no-more-moves banner's clip on to its pop-up.
class PanelPopNoMoreMoveAniAction : public Component {
public:
    /// Shared by the run. Whoever listens also clears it.
    static Signal<>& OnAniCompleteCallBack();

    void OnAniComplete() { OnAniCompleteCallBack().Emit(); }
    bool OnMessage(std::string_view name, std::string_view argument) override;
};

}  // namespace lantern
