/*
 * Adds the height that the content lacks to the box and its card, within the parent's room. Awake
 * records the least heights, from which each fit starts afresh, so growth never accumulates and
 * can shrink again.
 */
#include "ui/widgets/GrowToContent.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(GrowToContent);

namespace {
constexpr float kRoundingError = 1e-3f;
}

void GrowToContent::Describe(Fields& fields) {
    LayoutController::Describe(fields);
    fields("margin", margin);
}

void GrowToContent::Awake() {
    _leastHeight = Object().Size().y;
    _leastGrownHeight = Grown().Size().y;
}

void GrowToContent::FitSelf(Axis axis) {
    if (axis != kVertical) return;
    const SceneObject* parent = Grown().Parent();
    // What the box shows of its content at its least height, where the content stands inside it.
    const float window = Content->Parent()->Size().y - (Object().Size().y - _leastHeight);
    const float wanted = std::max(0.0f, Content->Size().y - window);
    // With a parent of 1000, a margin of 40 and a card of 600, room is 320: a wanted 300 fits
    // whole, while a wanted 500 is cut to 320.
    const float room = parent ? parent->Size().y - 2 * margin - _leastGrownHeight : wanted;
    const float growth = std::clamp(wanted, 0.0f, std::max(room, 0.0f));
    if (std::abs(Object().Size().y - (_leastHeight + growth)) < kRoundingError) return;
    Object().SetHeight(_leastHeight + growth);
    if (Card) Card->SetHeight(_leastGrownHeight + growth);
}

}  // namespace lantern
