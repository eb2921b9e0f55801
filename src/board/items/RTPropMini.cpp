/*
 * Shows a small reward, flies a copy of its picture to a given point and counts its number up or
 * down. Init stores the kind of reward, which decides later whether InitAnimation lets it fly. The
 * flight uses a pooled flyer under the coin counter, while the view's own picture turns
 * transparent. The bump of the target is a separate sequence that meets the landing just because
 * both use kFlightSeconds.
 */
#include "board/items/RTPropMini.h"

#include "board/items/PropManager.h"
#include "board/items/RewardSeams.h"
#include "engine/scene/Fields.h"
#include "ui/pools/PoolUtil.h"

namespace lantern {
namespace {

constexpr double kFlightSeconds = 0.38;
constexpr Vec2 kLandingOffset{15, 5};

// Waits out the flight, then squeezes the target to 0.55, swells it to 1.55 and leaves it at 1,
// whatever scale it had before.
void BumpOnArrival(SceneObject& target) {
    Sequence(target)
        .AppendInterval(kFlightSeconds)
        .Append(Tween::Scale(target, 0.55f, 0.06).Ease(Ease::OutSine))
        .Append(Tween::Scale(target, 1.55f, 0.1).Ease(Ease::InSine))
        .Append(Tween::Scale(target, 1, 0.1).Ease(Ease::InSine));
}

}  // namespace

LANTERN_COMPONENT(RTPropMini);

void RTPropMini::Describe(Fields& fields) {
    ViewController::Describe(fields);
    fields("FlyEase", FlyEase);
}

void RTPropMini::Init(PropData propData) {
    _propData = propData;
    _curCount = propData.Count;
    if (propData.Type == GEnum::Prop::Trophy) ImgProp->SetSprite(TrophyPicture::Or(ImgProp->GetSprite()));
    TextCount->SetText("x" + std::to_string(_curCount));
    TextCount->SetColor(Color::White());
}

void RTPropMini::InitAnimation(Vec2 end, float scale, SceneObject* target, Action callback) {
    // The particles stop for every kind of reward, also for those that do not fly.
    fx->Stop();
    fx->Object().SetActive(false);
    if (_propData.Type != GEnum::Prop::Coin && _propData.Type != GEnum::Prop::Trophy) return;
    if (target) BumpOnArrival(*target);
    // Growth and travel overlap: the icon swells to 1.5 in about 0.32 seconds and settles at
    // `scale` in the last 0.06, while the move, inserted at 0, spans the whole 0.38.
    RTFlyProp& flyer = TakeOff();
    // The flyer owns its flight, so it returns to its pool even when this view's pop-up has closed.
    Sequence(flyer)
        .Append(Tween::Scale(flyer.ImgIcon, 1.5f, 0.84 * kFlightSeconds).Ease(Ease::OutSine))
        .Append(Tween::Scale(flyer.ImgIcon, scale, 0.16 * kFlightSeconds).Ease(Ease::InSine))
        .Insert(0, Tween::MoveWorld(flyer, end + kLandingOffset, kFlightSeconds).Ease(FlyEase))
        .OnComplete([&flyer, callback, view = Owner(this)] {
            flyer.ImgIcon->Object().SetScale(1);
            PoolUtil::RTFlyPropPool().Recycle(flyer);
            if (callback && view.Alive()) callback();
        });
}

RTFlyProp& RTPropMini::TakeOff() {
    RTFlyProp& flyer = PoolUtil::RTFlyPropPool().Allocate();
    flyer.Object().SetParent(PropManager::Instance().BtnCoin->RTCoinPos);
    // Set after the parent, so that the copy starts exactly over the picture wherever the new
    // parent lies.
    flyer.Object().SetWorldPosition(ImgProp->Object().WorldPosition());
    flyer.ImgIcon->SetSprite(ImgProp->GetSprite());
    flyer.ImgIcon->SetAlpha(1);
    flyer.ImgIcon->Object().SetScale(ImgProp->Object().Size().x / flyer.ImgIcon->Object().Size().x);
    flyer.ImgIcon->Object().SetActive(true);
    flyer.Show();
    // The picture vanishes at once because the copy now covers its place, while the number takes
    // 0.5 seconds to fade and so outlasts the flight.
    ImgProp->SetAlpha(0);
    ImgLight->SetAlpha(0);
    Tween::Fade(TextCount, 0, 0.5);
    return flyer;
}

// Starts from the number last shown, not from the count that SetPropCount stores. Each step
// updates _curCount, so a later call goes on from there.
void RTPropMini::InitTextAnimation(int endValue, Action callback) {
    const auto showCount = [this](int count) {
        _curCount = count;
        TextCount->SetText(std::to_string(count));
    };
    Tween::Count(this, _curCount, endValue, 0.3, showCount).OnComplete(std::move(callback));
}

}  // namespace lantern
