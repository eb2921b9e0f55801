/*
 * Gives ranking screens a countdown text and a medal animation, both static and without state of
 * their own.
 */
#include "events/ranking/RankingScreen.h"

#include "ui/widgets/TextBase.h"

namespace lantern {

namespace {
constexpr Color kEndedColor{1, 0, 130 / 255.0f, 1};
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

// The steps add up to 1.01 seconds, and the effect appears after the first 0.16.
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

}  // namespace lantern
