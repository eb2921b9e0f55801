#pragma once

#include "core/DrovSingleton.h"
#include "ui/widgets/TextData.h"

namespace lantern {

class ImgLoading;
class ImgToast;

/// Shows one short message at a time, and the loading overlay, above every panel.
class ToastManager : public DrovSingleton<ToastManager> {
public:
    /// Replaces the toast on the screen; there is no queue.
    void ShowToast(GLanguageKey key) { ShowToast(TextData::Of(key)); }
    void ShowToast(TextData text);

    /// Stays until `HideLoading`.
    void ShowLoading(GLanguageKey key) { ShowLoading(TextData::Of(key)); }
    void ShowLoading(TextData caption);
    void HideLoading();

    /// None before their first use.
    ImgToast* Toast() const { return _toast; }
    ImgLoading* Loading() const { return _loading; }

private:
    Ref<ImgToast> _toast;
    Ref<ImgLoading> _loading;
};

}  // namespace lantern
