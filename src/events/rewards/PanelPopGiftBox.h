#pragma once

#include <optional>

#include "engine/motion/Task.h"
#include "events/rewards/GiftShow.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopGiftBoxData : UIPanelData {
    /// Values of `DailyTaskRewardIndex`, beside the chests 1 to 4. `kNoReward` is for the trophy form only.
    static constexpr int kNoReward = -1;
    static constexpr int kPlainBox = 0;

    GiftItems GiftDic;
    /// Runs with the grant, and what it stores is written with the items: here the opener crosses off its debt.
    Action OnClaimed;
    /// Runs after the box has been popped.
    Action CallBack;
    /// The opener's small box, if it has one. It flies in, and is back when the pop-up has closed.
    Ref<SceneObject> giftBoxRT;
    int DailyTaskRewardIndex = kPlainBox;
    /// The prize of a ranking: it names the player's place, and no video doubles it.
    bool trophyReward = false;
    /// That place, counted from 0. Without it, the place in the race is named.
    std::optional<int> rankIndex;
};

/// Hands out a box of items, as they are or doubled for a video. Push it without the standard animation.
class PanelPopGiftBox : public Panel<PanelPopGiftBox, PanelPopGiftBoxData> {
public:
    /// The row of items and the buttons of one of the two forms.
    struct Controls {
        Part<SceneObject> RTGiftShowGroup;
        Part<SceneObject> RTButtonGroup;
        Part<BtnCommon> BtnRvClaim;
        Part<Button> BtnTextClose;
        Part<Button> BtnNext;
    };

    Controls Normal{{this, "RTGiftShowGroup"},
                    {this, "RTButtonGroup"},
                    {this, "BtnRvClaim"},
                    {this, "BtnTextClose"},
                    {this, "BtnNext"}};
    Controls Trophy{{this, "RTGiftShowGroup_Hustle"},
                    {this, "RTButtonGroup_Hustle"},
                    {this, "BtnRvClaim_Hustle"},
                    {this, "BtnTextClose_Hustle"},
                    {this, "BtnNext_Hustle"}};
    Part<TextBase> TextTitle{this, "TextTitle"};
    Part<TextBase> TextContent1{this, "TextContent1"};
    Part<TextBase> TextContent2{this, "TextContent2"};
    Part<SceneObject> ImgBox{this, "ImgBox"};
    Part<SceneObject> ImgBox_Daily{this, "ImgBox_Daily"};
    /// What flies in: for the plain box, and for a chest.
    Part<Image> ImgBox_off{this, "ImgBox_off"};
    Part<Image> ImgBoxIcon{this, "ImgBoxIcon"};
    Part<Image> ImgChestBase{this, "ImgChestBase"};
    Part<Image> ImgChestGlow{this, "ImgChestGlow"};
    Part<Image> ImgChestTop{this, "ImgChestTop"};

    void CheckLayout() const override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    Controls& Form() { return mData().trophyReward ? Trophy : Normal; }
    bool IsChest() const { return mData().DailyTaskRewardIndex > Data::kPlainBox; }
    bool HasReward() const { return mData().DailyTaskRewardIndex != Data::kNoReward; }

    void WireButtons();
    void ShowButtons(bool show);
    void ShowNoReward();
    void ShowRank();
    Task FlyIn();
    Task GiftOpenAni();
    void Claim(bool doubled);
    void Grant(int factor);
    Task Dismiss(bool doubled);
    void Leave();

    bool _claimed = false;
};

}  // namespace lantern
