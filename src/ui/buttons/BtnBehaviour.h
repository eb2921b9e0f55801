#pragma once

#include "engine/controls/Button.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/Part.h"
#include "ui/buttons/RewardedVideoSource.h"

namespace lantern {

/// The game's button: it dips while pressed, makes the click sound, and can pay out for a rewarded video.
/// Its whole rectangle takes touches, whatever it draws. The click sounds once the handlers have heard of the tap, so
/// that a handler for which the tap does nothing at all can keep it silent.
class BtnBehaviour : public Button {
public:
    /// What the press and the ad pulse scale; without one, the button's own object.
    OptionalPart<SceneObject> RTBtnAnimation{this, "RTBtnAnimation"};
    /// Darkens while pressed, and then shows its sprite's "_down" variant if there is one.
    OptionalPart<Image> ImgBtnBg{this, "ImgBtnBg"};

    /// False only looks disabled: there is no press feedback, but taps still count. See also `interactable`.
    bool InteractableType() const { return _interactableType; }
    void SetInteractableType(bool interactableType);
    virtual void Refresh() {}

    /// What a tap does, for a key that stands in for one: the handlers, and then the click unless one refused it.
    void Click();
    /// For a handler of `OnClick` that lets this tap do nothing at all, and say nothing of it: then it makes no
    /// sound either. A tap that is turned down with a toast, or that repeats one already taken, still clicks.
    void RefuseClick() { _refused = true; }

    bool PlayAdAnimation() const { return _playAdAnimation; }
    void SetPlayAdAnimation(bool play);

    /// From now on a tap shows a video, and `callback` hears whether it was watched to the end. With
    /// `haveAdAnimation` the button pulses while one is ready. It lasts until it is removed or the panel closes.
    void AddRewardedVideoListener(RewardedVideoType type, std::function<void(bool)> callback,
                                  bool haveAdAnimation = true);
    void RemoveRewardedVideoListener();

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnPressedChanged() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    SceneObject& Animated() const { return RTBtnAnimation ? *RTBtnAnimation : Object(); }
    void ShowPress();
    void ShowRelease();
    void AnimatePress(float scale, Color color, Action then = {});
    void SwapSprite();
    void ShowVideo();
    void FollowVideoState();
    void StartAdAnimation();

    bool _clickAnimation = true;
    bool _interactableType = true;
    float _animationTime = 1;
    float _loopDelay = 1.5f;
    float _pointDownScale = 0.9f;
    Color _pointDownColor{0.93f, 0.93f, 0.93f, 1};

    bool _refused = false;
    bool _dipped = false;
    Sequence _pressMotion;
    SpriteRef _restSprite;
    SpriteRef _pressedSprite;

    RewardedVideoType _videoType = RewardedVideoType::None;
    std::function<void(bool)> _videoCallBack;
    bool _haveAdAnimation = false;
    bool _playAdAnimation = false;
    ListenerId _videoClick = ListenerId::None;
    ListenerId _videoLoaded = ListenerId::None;
    Sequence _adSequence;
    Tween _adPulse;
};

}  // namespace lantern
