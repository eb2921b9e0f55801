#pragma once

#include "engine/controls/ScrollView.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopAnalyticData : UIPanelData {};

/// The testers' checklist of analytics events: which have been sent, and which must be before a release.
class PanelPopAnalytic : public PopupPanel<PanelPopAnalytic, PanelPopAnalyticData> {
public:
    Part<ScrollView> ScrollNecessary{this, "ScrollNecessary"};
    Part<ScrollView> ScrollUnLog{this, "ScrollUnLog"};
    Part<ScrollView> ScrollLogged{this, "ScrollLogged"};
    Part<Button> BtnClear{this, "BtnClear"};
    Part<TextBase> TextProgress{this, "TextProgress"};

protected:
    void OnOpen() override;

private:
    void FillLists();
};

}  // namespace lantern
