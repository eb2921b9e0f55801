#pragma once

#include "desktop/ads/AdOverlay.h"
#include "engine/motion/Animation.h"
#include "ui/buttons/BtnBehaviour.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// A full-screen house ad with a tip on playing. It can be closed at once. The game and its music rest while it is up,
/// so whatever moves on the card goes by real time.
class HouseCard : public AdOverlay {
public:
    Part<BtnBehaviour> BtnAdClose{this, "BtnAdClose"};
    /// A second way out, in the thumb's reach.
    Part<BtnBehaviour> BtnAdDone{this, "BtnAdDone"};
    Part<TextBase> TextTip{this, "TextTip"};
    /// Its clip "Idle" loops.
    Part<Animation> Motion{this, "Motion"};

    /// The tips take turns by `number`.
    void ShowTip(int number);

protected:
    void Awake() override;
    void Update() override;

    /// Seconds on the screen.
    float _age = 0;

private:
    void RestGame();
    void RestMusic();
};

/// The house card that earns a reward by being watched for five seconds.
class RewardedHouseCard : public HouseCard {
public:
    static constexpr int kSeconds = 5;

    Part<SceneObject> RTWaiting{this, "RTWaiting"};
    Part<TextBase> TextCountdown{this, "TextCountdown"};
    Part<Image> ImgProgress{this, "ImgProgress"};
    Part<SceneObject> RTEarned{this, "RTEarned"};

    /// Emitted once, when the countdown ends; never after `Closed`.
    Signal<> Earned;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowCountdown();

    int _shownSeconds = 0;
};

}  // namespace lantern
