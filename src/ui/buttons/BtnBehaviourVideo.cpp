/*
 * Ties a button to a rewarded video: a tap plays it, and the button can pulse while one is ready.
 * AddRewardedVideoListener stores the type and callback, then subscribes to the loaded event and
 * the click. The event runs through FollowVideoState to the animation; the click runs through
 * ShowVideo to the source, which reports to the stored callback.
 */
#include <utility>

#include "core/GEvents.h"
#include "engine/host/Bus.h"
#include "services/Seam.h"
#include "ui/buttons/BtnBehaviour.h"

namespace lantern {

namespace {

Tween Swell(SceneObject& object, double legSeconds) {
    return Tween::Scale(object, 1.1f, legSeconds).From(0.9f).Ease(Ease::InOutQuad).Yoyo();
}

}  // namespace

void BtnBehaviour::AddRewardedVideoListener(RewardedVideoType type, std::function<void(bool)> callback,
                                            bool haveAdAnimation) {
    _videoType = type;
    _videoCallBack = std::move(callback);
    _haveAdAnimation = haveAdAnimation;
    // Dropping the old registration first makes a second call replace the listener instead of
    // doubling it.
    Bus::UnRegister<GEvent_Ad_Rewarded_Video_Loaded>(_videoLoaded);
    _videoLoaded = Bus::Register<GEvent_Ad_Rewarded_Video_Loaded>(this, [this] { FollowVideoState(); });
    // A video may be ready already, so the state is read once without waiting for an event.
    FollowVideoState();
    OnClick.Remove(_videoClick);
    _videoClick = OnClick.Add(this, [this] { ShowVideo(); });
}

void BtnBehaviour::RemoveRewardedVideoListener() {
    Bus::UnRegister<GEvent_Ad_Rewarded_Video_Loaded>(_videoLoaded);
    OnClick.Remove(_videoClick);
    _videoCallBack = nullptr;
    _videoType = RewardedVideoType::None;
    _haveAdAnimation = false;
    // Called directly, because FollowVideoState does nothing once _haveAdAnimation is false.
    SetPlayAdAnimation(false);
}

void BtnBehaviour::FollowVideoState() {
    if (_haveAdAnimation) SetPlayAdAnimation(IsRewardedVideoReady(_videoType));
}

void BtnBehaviour::ShowVideo() {
    RewardedVideoSource* source = Seam<RewardedVideoSource>::Get();
    if (!source) return;
    source->ShowRewardVideo(_videoType, [this, owner = Owner(this)](bool earned) {
        // The video ends long after the tap, and the button may be gone by then.
        if (!owner.Alive()) return;
        // A copy, because the callback may remove itself.
        if (const auto callback = _videoCallBack) callback(earned);
    });
}

void BtnBehaviour::SetPlayAdAnimation(bool play) {
    // Another loaded event with the same answer must not restart a running animation.
    if (std::exchange(_playAdAnimation, play) == play) return;
    _adPulse.Kill();
    if (play) {
        StartAdAnimation();
    } else {
        _adSequence.Rewind();
    }
}

void BtnBehaviour::StartAdAnimation() {
    if (!_adSequence.IsActive()) {
        _adSequence = Sequence(this)
                          .Append(Swell(Animated(), _animationTime * 0.25))
                          .Append(Swell(Animated(), _animationTime * 0.25))
                          .AppendInterval(_loopDelay);
        _adSequence.Forever();
    }
    _adSequence.Restart();
    _adPulse = Swell(Animated(), _animationTime * 0.5).Forever().OwnedBy(this);
}

}  // namespace lantern
