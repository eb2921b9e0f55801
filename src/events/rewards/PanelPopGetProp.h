#pragma once

#include "board/themes/CellTheme.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"
#include "ui/widgets/ImgLightCircle.h"

namespace lantern {

struct PanelPopGetPropData : UIPanelData {
    GEnum::Prop Prop = GEnum::Prop::None;
    /// How many coins, or which theme.
    int Number = 0;
};

/// Presents a reward that is already granted. Coins fly into their counter, and it closes by itself; a theme can be
/// put to use at once.
class PanelPopGetProp : public Panel<PanelPopGetProp, PanelPopGetPropData> {
public:
    Part<TextBase> TextTitle{this, "ImgRewardTitle/TextTitle"};
    /// Where the coins come from.
    Part<SceneObject> RTAniStart{this, "RTAniStart"};
    Part<lantern::ImgLightCircle> ImgLightCircle{this, "ImgLightCircle"};
    Part<lantern::CellTheme> CellTheme{this, "CellTheme"};
    Part<TextBase> TexContent{this, "TexContent"};
    Part<BtnCommon> BtnClaim{this, "BtnClaim"};
    Part<Button> TextNotNow{this, "TextNotNow"};

protected:
    void OnOpen() override;
    void ShowAnimationComplete() override;

private:
    void ShowParts(bool forTheme);
    void ShowCoins();
    void ShowTheme();
    void OnBtnClaimClick();
};

}  // namespace lantern
