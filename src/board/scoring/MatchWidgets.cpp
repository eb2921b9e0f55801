/*
 * Fills in the texts and colours of a match's effects and, late in a frame, corrects where the
 * points and the toast are drawn. The correction moves an inner part, `Pop` or `Plate`, and leaves
 * the component's own object where it was placed. Points bound by `StayUnder` settle after the
 * ones above them, and the binding ends once either is disabled, since a pooled object may return
 * for another showing.
 */
#include "board/scoring/MatchWidgets.h"

#include <algorithm>

#include "ui/panels/UIRoot.h"

namespace lantern {
namespace {

constexpr float kScreenMargin = 16;
/// More points than ever show at once.
constexpr int kMostStacked = 8;

/// Centres `label` on `effect`, or as near to it sideways as leaves all of it on screen.
void KeepOnScreen(SceneObject& label, const SceneObject& effect) {
    // The middle of the screen is at x = 0. On a screen 1080 wide, a label 300 wide at scale 1 has
    // a reach of 780 / 2 - 16 = 374, so an effect at 500 gets its label at 374. A label too wide
    // for the margins gets a reach of 0 and stands in the middle.
    const float room = UIRoot::Instance().GetSize().x - label.Size().x * effect.Scale().x;
    const float reach = std::max(room / 2 - kScreenMargin, 0.0f);
    label.SetWorldPosition({std::clamp(effect.WorldPosition().x, -reach, reach), label.WorldPosition().y});
}

/// Lowers `label` as far as it must for all of it to stay below the top of `room`.
void KeepBelowTop(SceneObject& label, const SceneObject& room) {
    const float over = label.WorldBounds().max.y - room.WorldBounds().max.y;
    if (over > 0) label.SetWorldPosition(label.WorldPosition() - Vec2(0, over));
}

}  // namespace

LANTERN_COMPONENT(ComMatchEfx);
LANTERN_COMPONENT(ComComboScore);
LANTERN_COMPONENT(EfxComboAni);
LANTERN_COMPONENT(ComOperatToast);

void ComMatchEfx::SetMatchMaterial(const MaterialRef& material) {
    if (!material) return;
    for (const Ref<Graphic>& renderer : MatchRenderers) {
        if (renderer) renderer->SetMaterial(material);
    }
}

void ComComboScore::SetScore(int score) {
    TxtScore->SetText("+ " + std::to_string(score));
}

float ComComboScore::Risen() const {
    return Pop->LocalPosition().y * Object().Scale().y;
}

bool ComComboScore::FitsBelowTop() const {
    const SceneObject* room = Object().Parent();
    const float halfHeight = Pop->Size().y / 2 * Object().Scale().y;
    return !room || Object().LocalPosition().y + halfHeight <= room->LocalRect().max.y;
}

void ComComboScore::StayUnder(ComComboScore& upper, float distance) {
    _uppers.push_back({Ref(&upper), upper._showing, distance});
}

bool ComComboScore::Holds(const Upper& upper) const {
    return upper.points && upper.points->_showing == upper.showing && upper.points->Object().ActiveSelf() &&
           upper.points->Object().Parent() == Object().Parent();
}

void ComComboScore::LateUpdate() {
    std::erase_if(_uppers, [this](const Upper& upper) { return !Holds(upper); });
    Settle(kMostStacked);
}

void ComComboScore::Settle(int depth) {
    KeepOnScreen(*Pop, Object());
    if (const SceneObject* room = Object().Parent()) KeepBelowTop(*Pop, *room);
    // Points scaled to nothing cover nothing.
    if (Object().Scale().y <= 0) return;
    for (const Upper& upper : _uppers) {
        if (!Holds(upper)) continue;
        // The upper points may not have had their own `LateUpdate` yet, so they are settled first;
        // `depth` ends the recursion even if bindings form a ring.
        if (depth > 0) upper.points->Settle(depth - 1);
        // With these at 100, the upper at 150 and a distance of 80, `over` is 100 - 70 = 30. At
        // scale 0.5 `Pop` must go down by 60 of its own units.
        const float over = Reached() - (upper.points->Reached() - upper.distance);
        if (over > 0) Pop->SetLocalPosition(Pop->LocalPosition() - Vec2(0, over / Object().Scale().y));
    }
}

void ComComboScore::OnDisable() {
    // Bindings that other points took to this showing fail `Holds` from here on, even if the
    // object is active again by then.
    ++_showing;
    _uppers.clear();
}

void EfxComboAni::SetData(int count) {
    TxtCombo->SetText("x" + std::to_string(count));
}

void ComOperatToast::Start() {
    TxtDes->LocalizationText(GLanguageKey::toast_operat);
}

void ComOperatToast::LateUpdate() {
    KeepOnScreen(*Plate, Object());
}

}  // namespace lantern
