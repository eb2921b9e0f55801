#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/CanvasGroup.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

class Canvas;

/// The coin counter that floats above the panels for the whole run. Rewards fly into it.
class BtnCoin : public ViewController {
public:
    Part<CanvasGroup> Group{this, "Group"};
    /// Flying coins land on it.
    Part<ImgBase> ImgCoin{this, "ImgCoin"};
    Part<ImgBase> ImgBg{this, "ImgBg"};
    Part<TextBase> TextCoinCount{this, "TextCoinCount"};
    /// Small reward icons hang from it while they fly, which keeps them above the pop-up.
    Part<SceneObject> RTCoinPos{this, "RTCoinPos"};
    /// Freezes the fade.
    bool stopUpdate = false;
    /// How long the number takes to roll up to a new count.
    static constexpr double kRollUpSeconds = 0.5;

    /// Without animation it lands in the next frame. A counter that goes shows its last count, not one on the way.
    void Fade(bool show, bool animation);
    /// Shows the stored count; with animation the number rolls up to it.
    void RefreshCoinCount(bool animation);
    /// True shows only what hangs from `RTCoinPos`. False leaves the counter whole but clear, until the next fade.
    void OnlyShowCoinPos(bool show);
    lantern::Canvas& Canvas();

protected:
    void Update() override;

private:
    void AddKWhenExceedOneThousand();

    int _nowCoins = 0;
    Tween _rollUp;
    bool _isAnimating = false;
    float _currentTime = 0;
    float _targetAlpha = 0;
    float _duration = 0;
};

}  // namespace lantern
