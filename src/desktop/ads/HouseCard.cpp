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
    RestMusic();
}

void HouseCard::RestMusic() {
    Audio& audio = Audio::Instance();
    if (!audio.MusicPaused()) Closed.Add(this, [] { Audio::Instance().ResumeMusic(); });
    audio.PauseMusic();
    // The game runs on underneath, and may start another track.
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
    if (_watched >= kSeconds) return;
    _watched += Clock::UnscaledDeltaTime();
    if (_watched < kSeconds) return ShowCountdown();
    RTWaiting->SetActive(false);
    RTEarned->SetActive(true);
    BtnAdDone->Object().SetActive(true);
    Earned.Emit();
}

void RewardedHouseCard::ShowCountdown() {
    ImgProgress->SetFillAmount(_watched / kSeconds);
    const int seconds = static_cast<int>(std::ceil(kSeconds - _watched));
    if (std::exchange(_shownSeconds, seconds) == seconds) return;
    TextCountdown->LocalizationText(GLanguageKey::ad_reward_in, seconds);
}

}  // namespace lantern
