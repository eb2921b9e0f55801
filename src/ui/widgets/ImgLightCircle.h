#pragma once

#include "engine/motion/Tween.h"
#include "ui/panels/ViewController.h"

namespace lantern {

/// The rays that turn slowly behind a reward.
class ImgLightCircle : public ViewController {
public:
    /// Seconds for a full turn.
    float Duration = 15;

    /// Starts the turn, or resumes it where it was paused.
    void PlayRotateAnimation();
    void PauseRotateAnimation() { _rotateAnimation.Pause(); }

    void Describe(Fields& fields) override;

private:
    Tween _rotateAnimation;
};

}  // namespace lantern
