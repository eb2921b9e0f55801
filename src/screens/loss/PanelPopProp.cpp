/*
 * Shows an offer whose texts, picture and video placement come from one table, and closes with a
 * bool for the opener. After a loss, a player who owns a shuffle is offered that one; everyone
 * else is offered the video. The video path grants the item before it closes with true, while the
 * owned path grants nothing. Placement and GrantReward are static, so the same terms serve a
 * caller that plays the video without this pop-up.
 */
#include "screens/loss/PanelPopProp.h"

#include <array>

#include "board/items/ItemManager.h"
#include "engine/resources/Resources.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/GAnalyticKey.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopProp);

namespace {

using ItemType = GEnum::ItemType;

struct Terms {
    ItemType item;
    RewardedVideoType placement;
    const char* placementName;
    GLanguageKey title;
    GLanguageKey body;
    /// On the button that plays the video.
    GLanguageKey label;
    const char* picture;
};

// The offer's value is the row number, so the rows must keep the order of the Offer enum.
// NoMoveMove is 2 and picks the third row: a shuffle item, but with its own placement and words. A
// value past the last row makes at() throw.
const Terms& TermsOf(PanelPopProp::Type type) {
    using enum GLanguageKey;
    static constexpr auto kTerms = std::to_array<Terms>({
        {ItemType::Hint, RewardedVideoType::Hint, "Hint", game_menu_hint, prop_hint_content, common_get, "ic_hint"},
        {ItemType::Shuffle, RewardedVideoType::Shuffle, "Shuffle", game_menu_shuffle, prop_shuffle_content, common_get,
         "ic_replay"},
        {ItemType::Shuffle, RewardedVideoType::NoMoreMove, "NoMoreMove", prop_shuffle_title, no_more_move_des,
         no_more_move_free, "ic_replay"},
    });
    return kTerms.at(static_cast<std::size_t>(type));
}

}  // namespace

RewardedVideoType PanelPopProp::Placement(Type type) {
    return TermsOf(type).placement;
}

void PanelPopProp::GrantReward(Type type) {
    ItemManager::Instance().AddItemCount(TermsOf(type).item, 1, "rv_1");
}

void PanelPopProp::OnOpen() {
    _shuffleCount = ItemManager::Instance().GetItemCount(ItemType::Shuffle);
    WireClose([this] { CloseWithResult(false); });
    // Both ways to decline are wired for every offer, and InitUI then shows just one of them.
    Wire(TextRestart, [this] { CloseWithResult(false); });
    InitUI();
    // With 2 shuffles after a loss, the button offers an owned one and the badge shows 2. A Hint
    // or Shuffle offer leads to the video whatever the stock.
    if (IsLoss() && _shuffleCount > 0) {
        OfferOwnedShuffle();
    } else {
        OfferVideo();
    }
}

void PanelPopProp::InitUI() {
    const Terms& terms = TermsOf(mData().Type);
    PanelPopBase->TextTitle->LocalizationText(terms.title);
    TextContent->LocalizationText(terms.body);
    ImgContent->SetSprite(Resources::LoadSprite(terms.picture));
    PanelPopBase->BtnClose->Object().SetActive(!IsLoss());
    TextRestart->Object().SetActive(IsLoss());
}

void PanelPopProp::OfferOwnedShuffle() {
    ImgShuffleCount->Object().SetActive(true);
    TextShuffleCount->LocalizationText(_shuffleCount);
    BtnClaim->RefreshBtnConfig({.BtnTextData = TextData::Of(GLanguageKey::no_more_move_shuffle)});
    // The tap must lead straight to the result here, so the button stops listening for a video
    // before the plain click is wired.
    BtnClaim->RemoveRewardedVideoListener();
    BtnClaim->SetPlayAdAnimation(true);
    // Nothing is taken from the stock here; spending is left to whoever gets the true.
    Wire(BtnClaim, [this] { CloseWithResult(true); });
}

void PanelPopProp::OfferVideo() {
    const Terms& terms = TermsOf(mData().Type);
    ImgShuffleCount->Object().SetActive(false);
    BtnClaim->RefreshBtnConfig({.BtnType = BtnType::BtnIconPrimaryLarge,
                                .BtnBgType = BtnBgType::BtnBgPrimaryLarge,
                                .IconSprite = Resources::LoadSprite("atlas_common/ic_ad"),
                                .BtnTextData = TextData::Of(terms.label)});
    BtnClaim->AddRewardedVideoListener(terms.placement, [this](bool rewarded) { OnBtnClaimClick(rewarded); });
    // Logged when the offer appears, whether or not the video is then watched.
    AnalyticService::Instance().LogEvent(GAnalyticKey::Ad_rewarded_session_show, GAnalyticKey::ParamAdPlacement,
                                         terms.placementName);
}

void PanelPopProp::OnBtnClaimClick(bool rewarded) {
    // A video without a reward leaves the pop-up open, so the player can try again or decline.
    if (!rewarded) return;
    GrantReward(mData().Type);
    CloseWithResult(true);
}

void PanelPopProp::OnBtnEscapeClick() {
    // After a loss the close button is hidden, and escape must not become another way out.
    if (!IsLoss()) CloseWithResult(false);
}

}  // namespace lantern
