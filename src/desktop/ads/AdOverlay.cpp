#include "desktop/ads/AdOverlay.h"

#include <limits>

#include "engine/input/Input.h"
#include "ui/panels/UIKit.h"

namespace lantern {

SceneObject& AdOverlay::Parent() {
    return UIKit::Root().Object();
}

void AdOverlay::Cover() {
    // A game that blocks its input for a show must not lock the player out of closing an ad. Only the
    // developer console lies higher.
    UIKit::SetSortingOrder(Object(), std::numeric_limits<int>::max() - 1);
    Input& input = Input::Instance();
    input.CancelPointers();
    input.SetFocus(nullptr);
    input.BackPressing.Add(this, [this] {
        if (!Input::Instance().BackPressed() || !IsTopmost()) return;
        Input::Instance().TakeBack();
        OnBackKey();
    });
}

bool AdOverlay::IsTopmost() const {
    const auto& siblings = Parent().Children();
    for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
        const auto* overlay = (*sibling)->GetComponent<AdOverlay>();
        if (overlay && overlay->IsOpen()) return overlay == this;
    }
    return false;
}

void AdOverlay::Close() {
    if (!IsOpen()) return;
    Object().SetActive(false);
    Object().Destroy();
    Closed.Emit();
}

}  // namespace lantern
