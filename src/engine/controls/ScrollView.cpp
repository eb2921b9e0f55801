/*
 * Scrolls by moving the content object itself, and reads the offset back from where its top left
 * corner lies, so no separate copy can disagree with it.
 */
#include "engine/controls/ScrollView.h"

#include <stdexcept>

#include "engine/scene/LayoutPass.h"

namespace lantern {

LANTERN_COMPONENT(ScrollView);

void ScrollView::CheckLayout() const {
    // `Offset` compares the content's local position with the viewport's rectangle, which share a
    // space only between parent and child.
    if (Content->Parent() != &Viewport()) throw std::runtime_error("the content must be a child of the viewport");
}

Vec2 ScrollView::Offset() const {
    const Vec2 topLeft(0, 1);
    const Vec2 content = Content->LocalPosition() + Content->LocalRect().At(topLeft) * Content->Scale();
    const Vec2 viewport = Viewport().LocalRect().At(topLeft);
    return {viewport.x - content.x, content.y - viewport.y};
}

void ScrollView::SetOffset(Vec2 offset) {
    Content->SetAnchoredPosition(Content->AnchoredPosition() + (offset - Offset()) * Vec2(-1, 1));
}

Vec2 ScrollView::ContentSize() const {
    return Content->Size() * Content->Scale();
}

void ScrollView::MeasureContent() {
    LayoutPass::RebuildNow(*Content);
}

}  // namespace lantern
