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

void ComComboScore::LateUpdate() {
    KeepOnScreen(*Pop, Object());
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
