#pragma once

#include <map>

#include "engine/controls/ScrollView.h"
#include "events/profile/CellFlag.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopFlagData : UIPanelData {};

/// Lets the player choose the flag beside their name. A tap takes effect at once.
class PanelPopFlag : public PopupPanel<PanelPopFlag, PanelPopFlagData> {
public:
    Part<lantern::ScrollView> ScrollView{this, "ScrollView"};

    void OnSelectFlag(int id);
    void OnBtnEscapeClick() override { PanelPopBase->BtnClose->Click(); }

protected:
    void OnOpen() override;

private:
    void AddCell(int id);
    void MarkCurrentFlag();

    std::map<int, Ref<CellFlag>> _dicCellFlag;
};

}  // namespace lantern
