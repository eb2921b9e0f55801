/*
 * Offers a wrapped gift that opens once a rewarded video has been earned. For a first victory the
 * gift is drawn on opening and written into the panel's own data, where the title and the later
 * grant read it. An earned video starts the unwrapping, which plays the animation, closes the
 * panel and then adds the prop. Declining closes the panel and grants nothing.
 */
#include "events/rewards/PanelPopGift.h"

#include "board/items/PropManager.h"
#include "board/themes/ThemeManager.h"
#include "core/config/GameConfig.h"
#include "core/sound/GSoundKey.h"
#include "core/sound/SoundUtil.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Random.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopGift);

namespace {
constexpr int kThemeWeight = 50;
constexpr int kCoinWeight = 50;
}  // namespace

void PanelPopGift::OnOpen() {
    // Must come before the title is set, as the draw supplies its text.
    if (mData().GiftType == Type::DailyFirstVictory) DrawFirstVictoryGift();
    TextTitle->LocalizationText(mData().TextData);
    BtnClaim->AddRewardedVideoListener(RewardedVideoType::None, [this](bool earned) { OnVideoEnd(earned); });
    Wire(TextNotNow, [this] { CloseSelf(); });
    SoundUtil::PlaySound(GSoundKey::Eff_award);
}

/// The very first gift is a theme, if one is still locked; after that it is a theme or coins, with even chances.
void PanelPopGift::DrawFirstVictoryGift() {
    const ThemeManager& themes = ThemeManager::Instance();
    const GEnum::Prop kind = themes.UnlockRandomThemeType();
    const bool offered = kind == GEnum::Prop::BgTheme || kind == GEnum::Prop::TileValueTheme;
    // Draws below 50 mean a theme, the others coins.
    const bool drawn = Random::Range(0, kThemeWeight + kCoinWeight) < kThemeWeight;
    // Without a locked theme to offer, the gift is coins whatever was drawn. With one, the
    // first-gift flag overrides the draw.
    const bool theme = offered && (drawn || StatusUtil::FirstDailyFirstVictory());
    mData().TextData = TextData::Of(GLanguageKey::first_victory_title);
    mData().Prop = theme ? kind : GEnum::Prop::Coin;
    mData().Number = theme ? themes.UnlockRandomThemeIndex(kind) : GameConfig::DailyFirstVictoryCoinCount;
}

void PanelPopGift::OnVideoEnd(bool earned) {
    // A call during the unwrapping or the closing is dropped, so one gift is not granted twice.
    if (!earned || IsClosing() || _unwrapping.IsRunning()) return;
    // Cleared on an earned video, not on opening, so a player who declines keeps the certain theme
    // for next time.
    StatusUtil::SetFirstDailyFirstVictory(false);
    BtnClaim->Object().SetActive(false);
    TextNotNow->Object().SetActive(false);
    _unwrapping = Unwrap();
}

Task PanelPopGift::Unwrap() {
    // Joined tweens run together and appended ones wait: the box shakes and is squashed for 1.5 s,
    // the burst appears, and the lid rises in the last 0.5 s.
    co_await GetSequence()
        .Append(Tween::Shake(RTShake, {40, 0}, 1.5, 15))
        .Join(Tween::MoveLocalY(RTGiftBg, -200, 0.5))
        .Join(Tween::ScaleY(RTGiftBg, 0.7f, 1.5))
        .AppendCallback([this] { Burst->SetActive(true); })
        .Append(Tween::ScaleY(RTGiftBg, 1, 0.5))
        .Join(Tween::MoveLocalY(ImgGiftTop, 250, 0.5).Relative());
    // Copied before the panel closes, since the grant comes afterwards and needs the kind and
    // number.
    const Data gift = mData();
    CloseSelf(/*animation=*/false);
    PropManager::Instance().AddProp(gift.Prop, gift.Number, /*animation=*/true, {}, /*panelAnimation=*/false);
}

}  // namespace lantern
