#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/CanvasGroup.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// The banner that talks a new player through the tutorial level.
class TutorialToast : public ViewController {
public:
    Part<TextBase> TxtContent{this, "TxtContent"};
    Part<CanvasGroup> Group{this, "Group"};

    void SetData(GLanguageKey gLanguageKey);
    /// Takes over from a fade that is still running.
    void DoFade(float endValue, float time, Action onComplete = {});

protected:
    void OnEnable() override { Group->alpha = 1; }

private:
    Tween _fade;
};

}  // namespace lantern
