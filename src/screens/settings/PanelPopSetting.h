#pragma once

#include "screens/settings/CellSetting.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopSettingData : UIPanelData {
    /// Opened from a level, rather than from home.
    bool FromGame = true;
};

/// The player's switches, each stored as it is tapped. In a level it is also the way to restart or to go home.
class PanelPopSetting : public PopupPanel<PanelPopSetting, PanelPopSettingData> {
public:
    Part<SceneObject> ImgLogo{this, "ImgLogo"};
    Part<SceneObject> ImgBg{this, "ImgBg"};
    Part<SceneObject> RTTitleBg{this, "RTTitleBg"};
    Part<SceneObject> CellPlayerName{this, "CellPlayerName"};

    Part<SceneObject> ImgSettingBg{this, "ImgSettingBg"};
    Part<CellSetting> CellSettingMusic{this, "CellSettingMusic"};
    Part<CellSetting> CellSettingSound{this, "CellSettingSound"};
    Part<CellSetting> CellSettingVibrate{this, "CellSettingVibrate"};
    Part<CellSetting> CellSettingHighLight{this, "CellSettingHighLight"};
    Part<CellSetting> CellSettingTheme{this, "CellSettingTheme"};

    Part<SceneObject> ImgHomeBg{this, "ImgHomeBg"};
    Part<CellSetting> CellSettingFeedback{this, "CellSettingFeedback"};
    Part<CellSetting> CellSettingAbout{this, "CellSettingAbout"};

    Part<SceneObject> ImgGameBg{this, "ImgGameBg"};
    Part<BtnCommon> BtnRestart{this, "BtnRestart"};
    Part<BtnCommon> BtnContinue{this, "BtnContinue"};
    Part<BtnBehaviour> BtnHome{this, "BtnHome"};

    void OnBtnEscapeClick() override { PanelPopBase->BtnClose->Click(); }

protected:
    void OnOpen() override;
    void ShowAnimationComplete() override;

private:
    void InitSwitches();
    void InitLinks();
    void Arrange();
    void OnBtnCloseClick();
    void OnBtnRestartClick();
    void OnBtnHomeClick();
};

}  // namespace lantern
