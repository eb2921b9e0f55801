#include "events/ranking/RankingScreen.h"

#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"
#include "core/status/StatusUtil.h"
#include "services/analytics/AnalyticService.h"
#include "ui/extensions/AnimationExtension.h"

namespace lantern {

namespace {
constexpr Color kEndedColor{1, 0, 130 / 255.0f, 1};
constexpr double kSecondsToBreath = 2.2;
}  // namespace

void RankingScreen::ShowTimeLeft(TextBase& text, TimeSpan left, bool over) {
    if (over || left < TimeSpan::FromSeconds(1)) {
        text.SetColor(kEndedColor);
        text.LocalizationText(GLanguageKey::trophy_end);
    } else if (left.Days() > 0) {
        text.LocalizationText("{0}d {1}h", left.Days(), left.Hours());
    } else {
        text.LocalizationText("{0}h {1}m", left.Hours(), left.Minutes());
    }
}

void RankingScreen::RevealButton(UIPanel& panel, SceneObject& button) {
    button.SetActive(true);
    button.SetScale(0);
    Sequence(panel)
        .Append(Tween::Scale(button, 1.1f, 0.2))
        .AppendCallback([&panel] { panel.SetPointEnable(true); })
        .Append(Tween::Scale(button, 1, 0.12))
        .InsertCallback(kSecondsToBreath,
                        [&button] { AnimationExtension::BreathAnimation(button, /*hasRewardedVideo=*/false); });
}

Sequence RankingScreen::PopMedal(SceneObject& medal, SceneObject& effect) {
    return Sequence(medal)
        .Append(Tween::Scale(medal, 1.5f, 0.16).From(0).Ease(Ease::InOutSine))
        .AppendCallback([effect = Ref(effect)] { effect->SetActive(true); })
        .Append(Tween::Scale(medal, 0.95f, 0.07))
        .Append(Tween::Scale(medal, 1.02f, 0.27))
        .Append(Tween::Scale(medal, 0.99f, 0.25))
        .Append(Tween::Scale(medal, 1, 0.25))
        .AppendInterval(0.01);
}

void RankingScreen::ShowTopGroup(bool show) {
    if (GameHud* hud = GameManager::FindHud()) hud->ShowTopGroup(show);
}

void RankingScreen::LogNextClicked() {
    AnalyticService::Instance().LogEvent(GAnalyticKey::stage_end_next_cli, GAnalyticKey::ParamLv,
                                         StatusUtil::CurrentClassicLevelIndex(), GAnalyticKey::ParamMode,
                                         GAnalyticKey::ParamClassic);
}

}  // namespace lantern
