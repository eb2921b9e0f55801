#pragma once

#include "ui/panels/Panel.h"

namespace lantern {

struct PanelSceneFadeData : UIPanelData {
    /// The screen is covered.
    Action OnMaskCallback;
    /// It is clear again. The panel does not close itself, so this is the place to.
    Action OnCloseCallBack;
};

/// Fades the whole screen out and in again, to hide a change of scene.
class PanelSceneFade : public Panel<PanelSceneFade, PanelSceneFadeData> {
public:
    /// Seconds, each way.
    float FadeTime = 0.5f;

    void FadeClose();

    void Describe(Fields& fields) override;

protected:
    void OnOpen() override;
};

}  // namespace lantern
