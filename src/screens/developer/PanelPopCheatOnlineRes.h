#pragma once

#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopCheatOnlineResData : UIPanelData {};

/// Shows testers the versions of the installed and the published level pack.
class PanelPopCheatOnlineRes : public PopupPanel<PanelPopCheatOnlineRes, PanelPopCheatOnlineResData> {
public:
    Part<TextBase> TxtLable{this, "TxtLable"};

protected:
    void OnOpen() override;
};

}  // namespace lantern
