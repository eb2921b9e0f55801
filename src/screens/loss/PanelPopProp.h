#pragma once

#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopPropData : UIPanelData {
    enum class Offer { Hint, Shuffle, NoMoveMove };
    Offer Type = Offer::Hint;
};

/// Offers a power-up. It is popped with true when the player takes it, and then owns one for the opener to spend; with
/// false when they decline. After a loss (`NoMoveMove`) declining means restarting, and there is no third way out.
class PanelPopProp : public PopupPanel<PanelPopProp, PanelPopPropData> {
public:
    using Type = PanelPopPropData::Offer;

    Part<TextBase> TextContent{this, "TextContent"};
    Part<Image> ImgContent{this, "ImgContent"};
    Part<Image> ImgShuffleCount{this, "ImgShuffleCount"};
    Part<TextBase> TextShuffleCount{this, "TextShuffleCount"};
    Part<BtnCommon> BtnClaim{this, "BtnClaim"};
    Part<Button> TextRestart{this, "TextRestart"};

    /// The video that pays for that offer.
    static RewardedVideoType Placement(Type type);
    /// Gives the item that watching it earns.
    static void GrantReward(Type type);

    void OnBtnEscapeClick() override;

protected:
    void OnOpen() override;

private:
    bool IsLoss() const { return mData().Type == Type::NoMoveMove; }
    void InitUI() override;
    void OfferOwnedShuffle();
    void OfferVideo();
    void OnBtnClaimClick(bool rewarded);

    int _shuffleCount = 0;
};

}  // namespace lantern
