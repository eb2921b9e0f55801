#include "events/rewards/CoinBurst.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/items/PropManager.h"
#include "core/sound/GSoundKey.h"
#include "core/sound/SoundUtil.h"
#include "engine/host/Random.h"
#include "ui/pools/PoolUtil.h"

namespace lantern {
namespace {

constexpr int kLeastCoins = 25;
constexpr int kCoinLimit = 40;
/// Coins land on a grid of twice this many steps each way, which lies a little above the start.
constexpr int kScatterSteps = 10;
constexpr int kLiftSteps = 5;
constexpr float kStepLength = 24;
constexpr double kRestSeconds = 0.2;

BtnCoin& Counter() {
    return *PropManager::Instance().BtnCoin;
}

/// Puts a coin at `start`, and returns the point that it scatters to.
Vec2 Toss(ImgBase& coin, Vec2 start) {
    const auto step = [] { return static_cast<float>(Random::Cosmetic().Range(-kScatterSteps, kScatterSteps)); };
    const Vec2 steps{step(), step() + kLiftSteps};
    SceneObject& object = coin.Object();
    object.SetParent(&Counter().ImgCoin->Object());
    // Those near the middle lie on top of the heap.
    object.SetSiblingIndex(kScatterSteps - static_cast<int>(std::hypot(steps.x, steps.y)));
    object.SetRotation(-2 * steps.x);
    object.SetWorldPosition(start);
    object.SetActive(true);
    coin.SetAlpha(1);
    return start + steps * kStepLength;
}

/// The coins leave one after another, ever closer together.
Sequence Flight(UIPanel& panel, ImgBase& coin, Vec2 scatterTo, int index) {
    return panel.GetSequence()
        .Append(Tween::MoveWorld(coin, scatterTo, 1.5).Ease(Ease::OutQuint))
        .AppendInterval(0.2 + 0.035 * index - 0.0005 * index * index)
        .Append(Tween::MoveLocal(coin, Vec2(0), 0.45).Ease(Ease::OutCubic))
        .Append(Tween::Fade(coin, 0, 0.1).Ease(Ease::InQuint));
}

}  // namespace

int BurstCoinCount(int coins) {
    if (coins <= kLeastCoins) return std::max(coins, 0);
    return Random::Cosmetic().Range(kLeastCoins, std::min(coins, kCoinLimit));
}

void PlayCoinBurst(UIPanel& panel, Vec2 start, int coins, Action onEnd) {
    SoundUtil::PlaySound(GSoundKey::Eff_coin);
    std::vector<Ref<ImgBase>> pictures(static_cast<std::size_t>(BurstCoinCount(coins)));
    double seconds = 0;
    for (int index = 0; Ref<ImgBase> & coin : pictures) {
        coin = PoolUtil::ImgCoinPool().Allocate(panel);
        const Sequence flight = Flight(panel, *coin, Toss(*coin, start), index);
        // The counter rolls up from the first coin's landing, and has landed itself before the burst ends.
        if (index++ == 0) {
            flight.AppendCallback([] { Counter().RefreshCoinCount(/*animation=*/true); });
            seconds = flight.Duration() + BtnCoin::kRollUpSeconds;
        }
        seconds = std::max(seconds, flight.Duration());
    }
    panel.GetSequence().AppendInterval(seconds + kRestSeconds).AppendCallback([pictures, onEnd = std::move(onEnd)] {
        for (ImgBase* coin : pictures) PoolUtil::ImgCoinPool().Recycle(*coin);
        if (onEnd) onEnd();
    });
}

}  // namespace lantern
