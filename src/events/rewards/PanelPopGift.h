#pragma once

#include <optional>

#include "core/config/GEnum.h"
#include "engine/motion/Task.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopGiftData : UIPanelData {
    enum class Kind { None, DailyFirstVictory };

    Kind GiftType = Kind::None;
    // The reward and the title. For a first victory the pop-up chooses them itself.
    GEnum::Prop Prop = GEnum::Prop::None;
    int Number = 0;
    std::optional<lantern::TextData> TextData;
};

/// A wrapped gift of coins or a theme, which a video opens.
class PanelPopGift : public Panel<PanelPopGift, PanelPopGiftData> {
public:
    using Type = PanelPopGiftData::Kind;

    Part<TextBase> TextTitle{this, "ImgRewardTitle/TextTitle"};
    Part<SceneObject> RTGiftBg{this, "RTGiftBg"};
    Part<SceneObject> RTShake{this, "RTShake"};
    Part<SceneObject> ImgGiftTop{this, "ImgGiftTop"};
    /// What flies out as the lid lifts.
    Part<SceneObject> Burst{this, "Burst"};
    Part<BtnCommon> BtnClaim{this, "BtnClaim"};
    Part<Button> TextNotNow{this, "TextNotNow"};

protected:
    void OnOpen() override;

private:
    void DrawFirstVictoryGift();
    void OnVideoEnd(bool earned);
    Task Unwrap();

    Task _unwrapping;
};

}  // namespace lantern
