/*
 * Draws one day of a reward calendar according to its check type. SetCheckType redraws only on a
 * real change, and CheckAni plays the tick before it sets the type to Checked.
 */
#include "events/rewards/CellDailyReward.h"

#include <utility>

#include "ui/panels/UIPanel.h"

namespace lantern {

LANTERN_COMPONENT(CellDailyReward);

void CellDailyReward::InitData(const std::string& dayStr, int count) {
    TextTitle->LocalizationText(GLanguageKey::daily_reward_day, dayStr);
    TextContent->LocalizationText("+{0}", count);
}

void CellDailyReward::SetCheckType(Type type) {
    // The old type is compared after the new one is stored, so RefreshUI sees the new one. Setting
    // None stores it but leaves the pictures as they were.
    if (std::exchange(_checkType, type) != type && type != Type::None) RefreshUI();
}

void CellDailyReward::RefreshUI() {
    const bool today = _checkType == Type::Checking;
    ImgLightCircle->Object().SetActive(today);
    if (today) {
        ImgLightCircle->PlayRotateAnimation();
    } else {
        ImgLightCircle->PauseRotateAnimation();
    }
    ImgChecking->Object().SetActive(today);
    ImgChecked->Object().SetActive(_checkType == Type::Checked);
    ImgMask->Object().SetActive(_checkType == Type::Checked);
    TextTitle->RefreshColor(ColorType::TitleSetting);
}

void CellDailyReward::CheckAni(Action callback) {
    // Through the panel, which lifts the block should it close first.
    const Ref panel(Object().GetComponentInParent<UIPanel>());
    panel->SetPointEnable(false);
    ImgChecked->Object().SetActive(true);
    ImgLightCircle->Hide();
    // The tick shrinks from double size in half a second. Input is given back before `callback`
    // runs, so a block that the callback sets itself is not undone here.
    Tween::Scale(ImgChecked, 1, 0.5).From(2).OwnedBy(this).OnComplete([this, panel, callback = std::move(callback)] {
        SetCheckType(Type::Checked);
        panel->SetPointEnable(true);
        if (callback) callback();
    });
}

}  // namespace lantern
