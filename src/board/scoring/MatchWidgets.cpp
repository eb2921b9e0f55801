#include "board/scoring/MatchWidgets.h"

#include <algorithm>

#include "ui/panels/UIRoot.h"

namespace lantern {
namespace {

constexpr float kScreenMargin = 16;

/// Centres `label` on `effect`, or as near to it sideways as leaves all of it on screen.
void KeepOnScreen(SceneObject& label, const SceneObject& effect) {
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

void ComComboScore::LateUpdate() {
    KeepOnScreen(*Pop, Object());
    if (const SceneObject* room = Object().Parent()) KeepBelowTop(*Pop, *room);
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
