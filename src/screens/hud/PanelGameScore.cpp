// The score in the top bar.

#include "board/scoring/ComboManager.h"
#include "screens/hud/PanelGame.h"
#include "ui/effects/FontGradient.h"

namespace lantern {

namespace {

/// The count starts once the pair has burst and its points have shown.
constexpr float kCountDelay = 0.5f;
constexpr float kCountSeconds = 0.3f;
constexpr int kLongestPlainCombo = 3;

}  // namespace

void PanelGame::OnRefreshComboScore(const GEvent_Refresh_Combo_Score& message) {
    _scoreAni.Complete();
    RefreshScoreColor();
    const int total = ComboManager::Instance().GetTotalScore();
    if (!message.UseAni) return ShowScore(total);
    _scoreAni = Tween::Count(this, _shownScore, total, kCountSeconds, [this](int score) {
                    ShowScore(score);
                }).Delay(kCountDelay);
}

void PanelGame::RefreshScoreColor() {
    const bool golden = ComboManager::Instance().Combo() > kLongestPlainCombo;
    if (auto* gradient = TxtScore->Object().GetComponent<FontGradient>()) gradient->SetEnabled(golden);
    TxtScore->RefreshColor(golden ? ColorType::TextGradientTop : ColorType::White);
}

void PanelGame::ShowScore(int score) {
    _shownScore = score;
    TxtScore->LocalizationText(score);
}

}  // namespace lantern
