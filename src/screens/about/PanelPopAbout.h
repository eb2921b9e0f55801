#pragma once

#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopAboutData : UIPanelData {};

/// The game's name and version, with links to its pages and to the ad consent. Taps on its three hot spots, in the
/// order that the setting `developerUnlock` gives, turn developer mode on for the rest of the run.
class PanelPopAbout : public PopupPanel<PanelPopAbout, PanelPopAboutData> {
public:
    enum class EggCode { TitleClick, IconClick, AppNameClick };

    Part<Button> BtnIcon{this, "BtnIcon"};
    Part<TextBase> TextContent{this, "TextContent"};
    Part<BtnCommon> BtnVersionUpdate{this, "BtnVersionUpdate"};
    Part<Button> BtnTerm{this, "BtnTerm"};
    Part<Button> BtnPrivacy{this, "BtnPrivacy"};
    Part<Button> BtnGDPR{this, "BtnGDPR"};

    /// Enters one tap. True when it completed the sequence.
    bool InputEggPassword(EggCode eggCode);
    static void EggShow();

    void OnBtnEscapeClick() override { PanelPopBase->BtnClose->Click(); }

protected:
    void OnOpen() override;

private:
    void WireHotSpot(SceneObject& object, EggCode eggCode);

    std::vector<EggCode> _eggCodeCheatPassword;
    std::vector<EggCode> _eggCodeInput;
};

}  // namespace lantern
