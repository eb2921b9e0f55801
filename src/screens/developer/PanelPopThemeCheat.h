#pragma once

#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopThemeCheatData : UIPanelData {};

/// Shows testers the skins in use, and where their rotation stands.
class PanelPopThemeCheat : public PopupPanel<PanelPopThemeCheat, PanelPopThemeCheatData> {
public:
    Part<TextBase> TextContent{this, "TextContent"};

    void OnBtnEscapeClick() override { PanelPopBase->BtnClose->Click(); }

protected:
    void OnOpen() override;
};

}  // namespace lantern
