/*
 * Puts a localized text on the banner and fades it, keeping one fade at a time in `_fade`.
 */
#include "board/tiles/TutorialToast.h"

namespace lantern {

LANTERN_COMPONENT(TutorialToast);

void TutorialToast::SetData(GLanguageKey gLanguageKey) {
    TxtContent->LocalizationText(gLanguageKey);
}

void TutorialToast::DoFade(float endValue, float time, Action onComplete) {
    _fade.Kill();
    _fade = Tween::Fade(Group, endValue, time).OnComplete(std::move(onComplete));
}

}  // namespace lantern
