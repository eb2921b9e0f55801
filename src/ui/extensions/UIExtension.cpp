#include "ui/extensions/UIExtension.h"

#include "engine/controls/Button.h"
#include "engine/controls/Scroller.h"
#include "engine/motion/Timer.h"

namespace lantern {

SceneObject& UIExtension::Border(SceneObject& rect, float up, float down, float left, float right) {
    rect.SetOffsets({left, down}, {-right, -up});
    return rect;
}

void UIExtension::UpdatePivot(SceneObject& rect, Vec2 pivot) {
    // Along a stretched axis the anchor point moves with the pivot and makes up for all but the size delta.
    const Vec2 shift = rect.SizeDelta() * (pivot - rect.Pivot());
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
}

void UIExtension::ScrollToTop(Scroller& view) {
    view.SetNormalizedPosition({0, 1});
}

void UIExtension::ScrollToBottom(Scroller& view) {
    view.SetNormalizedPosition({0, 0});
}

void UIExtension::DisableCountDown(const Component& component, double seconds) {
    auto* button = component.Object().GetComponentInChildren<Button>();
    if (!button) return;
    button->interactable = false;
    After(button->UntilDestroyed(), seconds, [button] { button->interactable = true; });
}

}  // namespace lantern
