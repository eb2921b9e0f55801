/*
 * Pops up a gift box, shows its contents and pays them out once per opening. `OnOpen` wires the
 * buttons and takes one of three ways: a notice when there is no reward, a flight from the
 * opener's small box that ends in the opening animation, or that animation at once. A claim then
 * runs from `Claim` through `Grant` and `Dismiss` to `Leave`, which closes the panel and calls the
 * opener back. The `_claimed` flag keeps a second claim from paying.
 */
#include "events/rewards/PanelPopGiftBox.h"

#include <utility>

#include "ads/AdManager.h"
#include "board/items/ItemManager.h"
#include "core/sound/GSoundKey.h"
#include "core/sound/SoundUtil.h"
#include "core/status/StatusBatch.h"
#include "events/race/HustleManager.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/GAnalyticKey.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopGiftBox);

namespace {

/// A clip that opens a box, and when its lid is off.
struct Opening {
    std::string_view clip;
    double lidOff;
};
constexpr Opening kBoxOpening{"GiftBox", 0.55};
constexpr Opening kChestOpening{"GiftBox_Daily", 0.45};

constexpr double kFlightWait = 0.35;
constexpr double kFlightSeconds = 0.55;
constexpr float kSmallBoxScale = 0.27f;

void FadeIn(TextBase& text, TextData words) {
    text.Object().SetActive(true);
    text.LocalizationText(std::move(words));
    Tween::FadeGroup(text, 1, 1).From(0);
}

}  // namespace

void PanelPopGiftBox::OnOpen() {
    _claimed = false;
    Form().RTButtonGroup->SetActive(true);
    ShowButtons(false);
    WireButtons();
    if (!HasReward()) {
        ShowNoReward();
    } else if (mData().giftBoxRT) {
        FlyIn();
    } else {
        GiftOpenAni();
    }
}

void PanelPopGiftBox::OnClose() {
    // `FlyIn` hides the opener's box, so closing has to show it again.
    if (mData().giftBoxRT) mData().giftBoxRT->SetActive(true);
}

void PanelPopGiftBox::WireButtons() {
    BtnCommon& main = *Form().BtnRvClaim;
    if (mData().trophyReward) {
        // Without a reward the button still goes through `Claim`: `Grant` skips the items but runs
        // `OnClaimed`.
        main.TextTitle->LocalizationText(HasReward() ? GLanguageKey::common_claim : GLanguageKey::common_continue);
        Wire(&main, [this] { Claim(/*doubled=*/false); });
    } else {
        AnalyticService::Instance().LogEvent(GAnalyticKey::Ad_rewarded_session_show, GAnalyticKey::ParamAdPlacement,
                                             "GiftBox");
        // A video that earned nothing leaves `_claimed` false, so the plain claim is still open.
        const auto onVideoEnd = [this](bool earned) {
            if (earned) Claim(/*doubled=*/true);
        };
        main.AddRewardedVideoListener(RewardedVideoType::GiftBox, onVideoEnd, /*haveAdAnimation=*/false);
    }
    main.SetPlayAdAnimation(true);
    Wire(Form().BtnTextClose, [this] { Claim(/*doubled=*/false); });
    Wire(Form().BtnNext, &PanelPopGiftBox::Leave);
}

void PanelPopGiftBox::ShowButtons(bool show) {
    Form().BtnRvClaim->Object().SetActive(show);
    // The link is the undoubled claim beside the video. In the trophy form the main button does
    // that already.
    Form().BtnTextClose->Object().SetActive(show && HasReward() && !mData().trophyReward);
    if (show) Tween::FadeGroup(Form().RTButtonGroup, 1, 0.25).From(0);
}

void PanelPopGiftBox::ShowNoReward() {
    FadeIn(*TextTitle, TextData::Of(GLanguageKey::trophy_reward_tip5));
    FadeIn(*TextContent2, TextData::Of(GLanguageKey::trophy_reward_tip6));
    Animation->Play("NoReward");
    ShowButtons(true);
}

void PanelPopGiftBox::ShowRank() {
    // Place 0 is a real place, so "not set" has to differ from 0.
    const int rankIndex = mData().rankIndex.value_or(HustleManager::Instance().GetPlayerData().RankIndex);
    FadeIn(*TextTitle, TextData::Of(GLanguageKey::trophy_reward));
    FadeIn(*TextContent1, TextData::Of(GLanguageKey::trophy_reward_tip1));
    FadeIn(*TextContent2, GiftShow::PlaceLine(rankIndex));
}

Task PanelPopGiftBox::FlyIn() {
    const Ref<SceneObject> source = mData().giftBoxRT;
    Image& icon = IsChest() ? *ImgBoxIcon : *ImgBox_off;
    if (const Image* picture = source->GetComponent<Image>()) icon.SetSprite(picture->GetSprite());
    (IsChest() ? ImgBox_Daily : ImgBox)->SetActive(true);
    // The flight ends at the layout's own alpha and position, so both are read before they are
    // overwritten below.
    const float dim = PanelBase->ImgBaseBg->Alpha();
    const Vec2 home = icon.Object().LocalPosition();
    PanelBase->ImgBaseBg->SetAlpha(0);
    co_await Delay(kFlightWait);

    // The opener's box may have gone during the wait, so it is tested again. Without it the icon
    // grows at its own place.
    if (source) {
        source->SetActive(false);
        icon.Object().SetWorldPosition(source->WorldPosition());
    }
    icon.Object().SetActive(true);
    // The joined tweens run together. The height overshoots through `OutBack` while the sideways
    // move stays even, which bends the path.
    co_await GetSequence()
        .Append(Tween::Fade(PanelBase->ImgBaseBg, dim, kFlightSeconds))
        .Join(Tween::Scale(icon, 1, kFlightSeconds).From(kSmallBoxScale))
        .Join(Tween::MoveLocalY(icon, home.y, kFlightSeconds).Ease(Ease::OutBack))
        .Join(Tween::MoveLocalX(icon, home.x, kFlightSeconds).Ease(Ease::Linear));
    icon.Object().SetActive(false);
    GiftOpenAni();
}

Task PanelPopGiftBox::GiftOpenAni() {
    GiftShow::FillRow(*Form().RTGiftShowGroup, mData().GiftDic);
    // From here both kinds of box are shown by `ImgBox`; `ImgBox_Daily` serves the chest's flight.
    ImgBox_Daily->SetActive(false);
    ImgBox->SetActive(true);
    if (IsChest()) GiftShow::DressChest(mData().DailyTaskRewardIndex, *ImgChestBase, *ImgChestGlow, *ImgChestTop);
    const Opening opening = IsChest() ? kChestOpening : kBoxOpening;
    Animation->Play(opening.clip);
    SoundUtil::PlaySound(GSoundKey::Eff_box_open);
    if (mData().trophyReward) ShowRank();
    // Items and buttons wait until the lid is off, 0.45 for a chest and 0.55 for the plain box.
    co_await Delay(opening.lidOff);

    ShowButtons(true);
    GiftShow::RaiseRow(this, *Form().RTGiftShowGroup);
}

void PanelPopGiftBox::Claim(bool doubled) {
    // A video that was asked for may still end after a plain claim.
    if (std::exchange(_claimed, true)) return;
    ShowButtons(false);
    // Paying comes before the ad and the closing animation, so the grant depends on neither.
    Grant(doubled ? 2 : 1);
    if (!doubled) AdManager::Instance().ShowInterstitial(InterstitialType::Normal);
    Dismiss(doubled);
}

void PanelPopGiftBox::Grant(int factor) {
    // Lives until the function returns, so it spans the items and whatever `OnClaimed` stores.
    // With a factor of 2, an entry of 1 adds 2.
    const StatusBatch batch;
    if (HasReward()) {
        for (const auto& [type, count] : mData().GiftDic) {
            ItemManager::Instance().AddItemCount(type, count * factor, GAnalyticKey::ParamRVGiftBox);
        }
    }
    if (mData().OnClaimed) mData().OnClaimed();
}

Task PanelPopGiftBox::Dismiss(bool doubled) {
    co_await GiftShow::DismissRow(this, *Form().RTGiftShowGroup, doubled);
    Leave();
}

void PanelPopGiftBox::Leave() {
    // Copied first, because closing may destroy the panel and its data.
    const Action callBack = mData().CallBack;
    CloseSelf();
    if (callBack) callBack();
}

void PanelPopGiftBox::CheckLayout() const {
    UIPanel::CheckLayout();
    // The clips are found by name, so a newly played clip belongs in this list too.
    for (const std::string_view clip : {kBoxOpening.clip, kChestOpening.clip, std::string_view("NoReward")}) {
        Animation->RequireClip(clip);
    }
}

}  // namespace lantern
