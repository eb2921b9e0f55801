/*
 * Runs two fades in a row on the panel's background: to opaque, the covered callback, then back to
 * transparent and the close callback.
 */
#include "ui/dialog/PanelSceneFade.h"

#include "engine/host/Logger.h"
#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(PanelSceneFade);

void PanelSceneFade::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("FadeTime", FadeTime);
}

void PanelSceneFade::OnOpen() {
    Tween::Fade(PanelBase->ImgBaseBg, 1, FadeTime).From(0).Ease(Ease::OutQuint).OwnedBy(this).OnComplete([this] {
        // The way back starts only after this callback returns, so work done inside it stays
        // hidden.
        if (const Action covered = mData().OnMaskCallback) covered();
        FadeClose();
    });
}

void PanelSceneFade::FadeClose() {
    Tween::Fade(PanelBase->ImgBaseBg, 0, FadeTime).OwnedBy(this).OnComplete([this] {
        // A copy, because this callback is where the panel gets closed, and its data may go with
        // it.
        const Action cleared = mData().OnCloseCallBack;
        Logger::Info("The scene fade has ended, {} a close callback", cleared ? "with" : "without");
        if (cleared) cleared();
    });
}

}  // namespace lantern
