/*
 * Runs two separate animations of the coin counter: a fade of the whole group, advanced in
 * `Update`, and a roll of the number, driven by a tween. `Fade` only sets a target and a duration
 * and leaves the work to the coming frames.
 */
#include "board/items/BtnCoin.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "core/sound/SoundUtil.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Clock.h"
#include "engine/scene/Canvas.h"

namespace lantern {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr int kLongestPlainCount = 9999;
constexpr std::array kSuffixes{"", "k", "m", "b"};

std::string Abbreviated(int coins) {
    // 9999 stays as it is and 10000 becomes "10.0k"; 12345 is divided once to 12.345 and shows as
    // "12.3k".
    if (coins <= kLongestPlainCount) return std::to_string(coins);
    double value = coins;
    size_t suffix = 0;
    for (; value >= 1000 && suffix + 1 < kSuffixes.size(); ++suffix) value /= 1000;
    // Left to itself, the formatter would round a half to the even digit.
    return fmt::format("{:.1f}{}", std::round(value * 10) / 10, kSuffixes[suffix]);
}

}  // namespace

LANTERN_COMPONENT(BtnCoin);

void BtnCoin::Fade(bool show, bool animation) {
    if (!show) _rollUp.Complete();
    _targetAlpha = show ? 1 : 0;
    _duration = animation ? kFadeSeconds : 0;
    _isAnimating = true;
}

void BtnCoin::Update() {
    if (!_isAnimating || stopUpdate) return;
    _currentTime += Clock::DeltaTime();
    if (_currentTime < _duration) {
        // A duration of 0 does not get here, because the elapsed time is then not below it, so the
        // division has no zero to meet.
        Group->alpha += (_targetAlpha - Group->alpha) * _currentTime / _duration;
        return;
    }
    Group->alpha = _targetAlpha;
    _currentTime = 0;
    _isAnimating = false;
}

void BtnCoin::RefreshCoinCount(bool animation) {
    const auto showCount = [this](int coins) {
        _nowCoins = coins;
        AddKWhenExceedOneThousand();
    };
    // An earlier roll would end on a count that is no longer the stored one.
    _rollUp.Kill();
    if (!animation) return showCount(StatusUtil::Coin());
    SoundUtil::PlaySound(GSoundKey::Eff_get_coin);
    // Each step stores its number in `_nowCoins`, so a roll that replaces another starts from the
    // number on screen.
    _rollUp = Tween::Count(this, _nowCoins, StatusUtil::Coin(), kRollUpSeconds, showCount);
}

void BtnCoin::AddKWhenExceedOneThousand() {
    TextCoinCount->LocalizationText(Abbreviated(_nowCoins));
}

void BtnCoin::OnlyShowCoinPos(bool show) {
    stopUpdate = show;
    Group->alpha = show ? 1 : 0;
    ImgBg->SetEnabled(!show);
    TextCoinCount->SetEnabled(!show);
    ImgCoin->SetEnabled(!show);
    RTCoinPos->SetActive(true);
}

Canvas& BtnCoin::Canvas() {
    // The qualifier is needed because inside the class `Canvas` names this method.
    return Object().GetOrAddComponent<lantern::Canvas>();
}

}  // namespace lantern
