#include "ui/toasts/ToastManager.h"

#include "engine/resources/Layout.h"
#include "ui/panels/UIKit.h"
#include "ui/toasts/ImgLoading.h"
#include "ui/toasts/ImgToast.h"

namespace lantern {

namespace {

/// Makes the widget on first use. False when its layout is missing.
template <class Widget>
bool Provide(Ref<Widget>& widget, std::string_view layout) {
    if (widget) return true;
    widget = Instantiate<Widget>(layout);
    if (widget) UIKit::AddOnRoot(*widget, UILevel::Toast).Object().Stretch();
    return widget != nullptr;
}

}  // namespace

void ToastManager::ShowToast(TextData text) {
    if (!Provide(_toast, "imgtoast")) return;
    // What went wrong during a wait must not lie under that wait's veil.
    _toast->Object().SetAsLastSibling();
    _toast->Flash();
    _toast->TextContent->LocalizationText(std::move(text));
}

void ToastManager::ShowLoading(TextData caption) {
    if (!Provide(_loading, "imgloading")) return;
    _loading->Show();
    _loading->Spin();
    _loading->TextTitle->LocalizationText(std::move(caption));
}

void ToastManager::HideLoading() {
    if (_loading) _loading->Hide();
}

}  // namespace lantern
