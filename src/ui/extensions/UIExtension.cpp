/*
 * Does the arithmetic behind small layout and scrolling requests, and ties delayed work on images
 * and buttons to their lifetime. The functions keep no state of their own; what they compute goes
 * straight into the object passed in.
 */
#include "ui/extensions/UIExtension.h"

#include <cmath>

#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/motion/Timer.h"
#include "engine/render/Image.h"
#include "engine/scene/GridLayout.h"
#include "engine/scene/LayoutPass.h"
#include "services/images/NetImgService.h"

namespace lantern {

SceneObject& UIExtension::Border(SceneObject& rect, float up, float down, float left, float right) {
    // Offsets are measured from the anchors towards the upper right, so insets from the top and
    // right edges are negative.
    rect.SetOffsets({left, down}, {-right, -up});
    return rect;
}

void UIExtension::UpdatePivot(SceneObject& rect, Vec2 pivot) {
    // Along a stretched axis the anchor point moves with the pivot and makes up for all but the size delta.
    const Vec2 shift = rect.SizeDelta() * (pivot - rect.Pivot());
    // The shift above needs the old pivot, so it is worked out before this line. With a size delta
    // 100 wide, moving the pivot from 0 to 0.5 shifts the anchored x by 50.
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
}

int UIExtension::ColumnsPerRow(const GridLayout& grid) {
    return grid.ColumnCount();
}

void UIExtension::CenterGrid(GridLayout& grid) {
    // The last column has no spacing after it: 3 columns of 100 with spacing 10 make 320. In a
    // width of 400 each side then gets 40.
    const float row = static_cast<float>(grid.ColumnCount()) * (grid.cellSize.x + grid.spacing.x) - grid.spacing.x;
    grid.padding.left = grid.padding.right = std::floor((grid.Object().Size().x - row) / 2);
}

void UIExtension::ScrollToTop(Scroller& view) {
    view.SetNormalizedPosition({0, 1});
}

void UIExtension::ScrollToBottom(Scroller& view) {
    view.SetNormalizedPosition({0, 0});
}

void UIExtension::ScrollToItem(ScrollView& view, int index) {
    // Children added or resized since the last layout would otherwise be measured at their old
    // places.
    LayoutPass::RebuildNow(*view.Content);
    const Vec2 topLeft(0, 1);
    const SceneObject& viewport = view.Viewport();
    // Converted to the viewport's space, so that the distance below is in its units whatever the
    // scale on screen.
    const Vec2 item = viewport.WorldToLocal(view.Content->Child(index).WorldBounds().At(topLeft));
    // The item's place already reflects the present scroll, so the distance is added to the
    // current offset. Local y grows upwards and the offset downwards: an item 30 below the top
    // adds 30.
    view.JumpTo(view.Offset() + (item - viewport.LocalRect().At(topLeft)) * Vec2(1, -1));
}

void UIExtension::RequestImage(Image& image, const std::string& url) {
    // The service calls back only while the image exists.
    NetImgService::Instance().RequestImage(image, url, [&image](const NetTexture& texture) {
        if (texture) image.SetSprite(NetImgUtil::TextureToSprite(texture));
    });
}

void UIExtension::DisableCountDown(const Component& component, double seconds) {
    auto* button = component.Object().GetComponentInChildren<Button>();
    if (!button) return;
    button->interactable = false;
    // The timer is bound to the button's lifetime rather than the component's, because the
    // callback holds a bare pointer to the button.
    After(button->UntilDestroyed(), seconds, [button] { button->interactable = true; });
}

}  // namespace lantern
