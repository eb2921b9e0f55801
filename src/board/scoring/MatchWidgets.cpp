#include "board/scoring/MatchWidgets.h"

#include <algorithm>

#include "ui/panels/UIRoot.h"

namespace lantern {
namespace {

constexpr float kToastScreenMargin = 16;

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

void EfxComboAni::SetData(int count) {
    TxtCombo->SetText("x" + std::to_string(count));
}

void ComOperatToast::Start() {
    TxtDes->LocalizationText(GLanguageKey::toast_operat);
}

void ComOperatToast::LateUpdate() {
    const float reach = std::max((UIRoot::Instance().GetSize().x - Plate->Size().x) / 2 - kToastScreenMargin, 0.0f);
    const float x = std::clamp(Object().WorldPosition().x, -reach, reach);
    Plate->SetWorldPosition({x, Plate->WorldPosition().y});
}

}  // namespace lantern
