/*
 * Shows a reward's picture with a plus sign and its count, and plays the motion of its being
 * claimed. Init stores the reward, and the claim animation reads the type and count from that
 * stored copy, so Init has to come first. A hint tweens the view's own picture. Coins are instead
 * borrowed from a shared pool, hung under the coin counter's picture and flown by one sequence
 * each, and the last of these sequences hands them all back.
 */
#include "board/items/RTProp.h"

#include <algorithm>
#include <cmath>

#include "board/items/PropManager.h"
#include "board/items/RewardSeams.h"
#include "core/sound/SoundUtil.h"
#include "engine/host/Random.h"
#include "engine/scene/Fields.h"
#include "ui/pools/PoolUtil.h"

namespace lantern {
namespace {

constexpr float kItemIconScale = 1.5f;
constexpr int kFewestCoins = 25;
constexpr int kMostCoins = 40;
/// The coins scatter over a grid of 20 by 20 points, this far apart.
constexpr float kScatterStep = 10;

// Up to 25, one coin flies for each coin won, and at least one, because InitCoinAnimation takes
// the front and back of the list of flights. Above that the number is drawn: for 30 the bounds are
// 25 and 30, for 1000 they are 25 and 40.
int CoinsToFly(int count) {
    if (count <= kFewestCoins) return std::max(count, 1);
    return Random::Cosmetic().Range(kFewestCoins, std::min(count, kMostCoins));
}

RTFlyProp& BorrowCoin(const SpriteRef& sprite, SceneObject& slot) {
    RTFlyProp& coin = PoolUtil::RTFlyPropPool().Allocate();
    coin.Object().SetParent(&slot);
    coin.ImgIcon->SetSprite(sprite);
    // FlyCoin fades the icon to 0, so a coin that has flown before must be made opaque again.
    coin.ImgIcon->SetAlpha(1);
    // Fits the icon to the counter's picture by width: a slot 60 wide and an icon 120 wide give a
    // scale of 0.5.
    coin.ImgIcon->Object().SetScale(slot.Size().x / coin.ImgIcon->Object().Size().x);
    coin.ImgIcon->Object().SetActive(true);
    coin.Show();
    return coin;
}

/// Throws the coin out of `origin`, lets it wait for its turn, and draws it into its parent. The coin owns the flight,
/// so it lands and returns to its pool even when the reward's pop-up has closed.
Sequence FlyCoin(RTFlyProp& coin, Vec2 origin, int turn) {
    // The shift by 5 moves the burst off centre: x runs from -10 to 10 and y from -5 to 15, which
    // kScatterStep turns into -100 to 100 and -50 to 150.
    const Vec2 scatter{Random::Cosmetic().Range(-10, 10), Random::Cosmetic().Range(-10, 10) + 5};
    SceneObject& object = coin.Object();
    // Those near the middle of the burst lie on top.
    object.SetSiblingIndex(10 - static_cast<int>(std::hypot(scatter.x, scatter.y)));
    object.SetRotation(-2 * scatter.x);
    object.SetWorldPosition(origin);
    // The wait grows by less with each turn: 0.2 seconds for turn 0, 0.5 for turn 10, and a peak
    // of 0.8125 at turn 35. The last leg is local, since zero in the parent's space is the
    // counter's picture itself.
    return Sequence(coin)
        .Append(Tween::MoveWorld(object, origin + scatter * kScatterStep, 0.5))
        .AppendInterval((0.035 - 0.0005 * turn) * turn + 0.2)
        .Append(Tween::MoveLocal(object, Vec2(0), 0.45).Ease(Ease::OutCubic))
        .Join(Tween::Fade(coin.ImgIcon, 0, 0.45).Ease(Ease::InExpo));
}

}  // namespace

LANTERN_COMPONENT(RTProp);

void RTProp::Describe(Fields& fields) {
    ViewController::Describe(fields);
    fields("CoinSprite", CoinSprite);
    fields("HintSprite", HintSprite);
}

void RTProp::Init(PropData propData, bool autoSize, const SpriteRef& coinSprite) {
    _propData = propData;
    switch (propData.Type) {
        case GEnum::Prop::Trophy: ShowIcon(TrophyPicture::Or(ImgProp->GetSprite()), autoSize, kItemIconScale); break;
        case GEnum::Prop::Hint: ShowIcon(HintSprite, autoSize, kItemIconScale); break;
        case GEnum::Prop::Coin: ShowIcon(coinSprite ? coinSprite : CoinSprite, autoSize, 1); break;
        // Other kinds keep the picture and the scale they have; just the text changes.
        default: break;
    }
    TextCount->LocalizationText("{0}{1}", "+", propData.Count);
}

void RTProp::ShowIcon(const SpriteRef& sprite, bool autoSize, float scale) {
    ImgProp->SetSprite(sprite);
    if (!autoSize) return;
    ImgProp->SetNativeSize();
    // Multiplies by the view's own scale: a view at 2 with a factor of 1.5 gives the icon 3.
    ImgProp->Object().SetScale(Object().Scale() * scale);
}

void RTProp::PlayClaimAnimation(Action callback, bool hideProp) {
    TextCount->Object().SetActive(true);
    if (_propData.Type == GEnum::Prop::Hint) {
        InitPropAnimation(std::move(callback));
    } else if (_propData.Type == GEnum::Prop::Coin) {
        InitCoinAnimation(std::move(callback), hideProp);
    }
}

void RTProp::InitPropAnimation(Action callback) {
    Sequence(this)
        .AppendInterval(0.5)
        .Append(Tween::Scale(ImgProp, 1.4f * ImgProp->Object().Scale().x, 0.4).Ease(Ease::InSine))
        .Append(Tween::Scale(ImgProp, 0, 0.2).Ease(Ease::OutSine))
        .OnComplete(std::move(callback));
}

void RTProp::InitCoinAnimation(Action callback, bool hideProp) {
    // A hidden picture still serves below as the source of the sprite and of the starting point.
    ImgProp->Object().SetActive(!hideProp);
    SoundUtil::PlaySound(GSoundKey::Eff_coin);
    const Ref<BtnCoin> counter = PropManager::Instance().BtnCoin;
    std::vector<Ref<RTFlyProp>> coins;
    std::vector<Sequence> flights;
    for (int turn = 0, count = CoinsToFly(_propData.Count); turn < count; ++turn) {
        coins.emplace_back(BorrowCoin(ImgProp->GetSprite(), counter->ImgCoin->Object()));
        flights.push_back(FlyCoin(*coins.back(), ImgProp->Object().WorldPosition(), turn));
    }
    // The counter is refreshed as the first coin lands, after 0.5 + 0.2 + 0.45 = 1.15 seconds, and
    // does not wait for the rest.
    flights.front().AppendCallback([counter] { counter->RefreshCoinCount(true); });
    // In a burst of 40 the last coin waits 0.8045 seconds and lands just before the one of turn
    // 35, so the extra 0.2 seconds let every coin arrive before all are recycled.
    flights.back().AppendInterval(0.2).OnComplete([coins, callback, view = Owner(this)] {
        for (const Ref<RTFlyProp>& coin : coins) PoolUtil::RTFlyPropPool().Recycle(*coin);
        if (callback && view.Alive()) callback();
    });
}

}  // namespace lantern
