/*
 * Shows a card over a game that stands still. Waking stops the game's time and music and leaves
 * handlers on `Closed` that bring them back. `Update` adds up real time in `_age`, which drives
 * the looping motion and, on the rewarded card, the countdown that ends in `Earned`.
 */
#include "desktop/ads/HouseCard.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/host/Clock.h"

namespace lantern {

LANTERN_COMPONENT(HouseCard);
LANTERN_COMPONENT(RewardedHouseCard);

void HouseCard::Awake() {
    BtnAdClose->OnClick.Add(this, [this] { Close(); });
    BtnAdDone->OnClick.Add(this, [this] { Close(); });
    RestGame();
    RestMusic();
}

void HouseCard::Update() {
    _age += Clock::UnscaledDeltaTime();
    // Wraps the age into the clip: with a clip of 2 seconds, an age of 5 samples second 1.
    Motion->Sample("Idle", std::fmod(_age, Motion->ClipLength("Idle")));
}

/// Or the player would come back to find the celebration of their win already over.
void HouseCard::RestGame() {
    // The scale is read before the next line sets it to zero, so a game that was already slowed
    // gets its own pace back.
    Closed.Add(this, [scale = Clock::TimeScale()] { Clock::SetTimeScale(scale); });
    Clock::SetTimeScale(0);
}

void HouseCard::RestMusic() {
    Audio& audio = Audio::Instance();
    // Asked before pausing, so that music which was already paused stays so after the card.
    if (!audio.MusicPaused()) Closed.Add(this, [] { Audio::Instance().ResumeMusic(); });
    audio.PauseMusic();
    // A timer of the game may still start another track.
    audio.Played.Add(this, [this] {
        if (IsOpen() && !Audio::Instance().MusicPaused()) Audio::Instance().PauseMusic();
    });
}

void HouseCard::ShowTip(int number) {
    constexpr std::array kTips{GLanguageKey::ad_tip_1, GLanguageKey::ad_tip_2, GLanguageKey::ad_tip_3};
    TextTip->LocalizationText(kTips.at(number % kTips.size()));
}

void RewardedHouseCard::Awake() {
    HouseCard::Awake();
    ShowCountdown();
}

void RewardedHouseCard::Update() {
    HouseCard::Update();
    if (_age < kSeconds) return ShowCountdown();
    // `RTEarned` doubles as the mark that the reward was given, so the layout must start with it
    // inactive or `Earned` is not emitted.
    if (RTEarned->ActiveSelf()) return;
    RTWaiting->SetActive(false);
    RTEarned->SetActive(true);
    Tween::Scale(RTEarned, 1, 0.35).From(0.6f).Ease(Ease::OutBack).RealTime();
    BtnAdDone->Object().SetActive(true);
    Earned.Emit();
}

void RewardedHouseCard::ShowCountdown() {
    ImgProgress->SetFillAmount(_age / kSeconds);
    // Rounded up: at an age of 1.2 there are 3.8 seconds left and the text says 4.
    const int seconds = static_cast<int>(std::ceil(kSeconds - _age));
    // The text is set only when the number changes. The initial 0 never equals a running
    // countdown, so the first call sets it.
    if (std::exchange(_shownSeconds, seconds) == seconds) return;
    TextCountdown->LocalizationText(GLanguageKey::ad_reward_in, seconds);
}

}  // namespace lantern
