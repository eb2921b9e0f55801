#pragma once

#include "desktop/ads/AdOverlay.h"
#include "ui/buttons/BtnBehaviour.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// A full-screen house ad with a tip on playing. It can be closed at once, and the music rests while it is up.
class HouseCard : public AdOverlay {
public:
    Part<BtnBehaviour> BtnAdClose{this, "BtnAdClose"};
    /// A second way out, in the thumb's reach.
    Part<BtnBehaviour> BtnAdDone{this, "BtnAdDone"};
    Part<TextBase> TextTip{this, "TextTip"};

    /// The tips take turns by `number`.
    void ShowTip(int number);

protected:
    void Awake() override;

private:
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

    float _watched = 0;
    int _shownSeconds = 0;
};

}  // namespace lantern
