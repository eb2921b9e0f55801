#pragma once

#include "screens/browser/LevelListAdapter.h"
#include "screens/browser/SectionListAdapter.h"
#include "ui/panels/Panel.h"
#include "ui/widgets/ImgHeader.h"

namespace lantern {

struct PanelPopLevelData : UIPanelData {
    LevelSection Data;
};

/// The level browser's second step: the levels of one section. A tap on one only returns to the game.
class PanelPopLevel : public Panel<PanelPopLevel, PanelPopLevelData> {
public:
    Part<lantern::ImgHeader> ImgHeader{this, "ImgHeader"};
    Part<LevelListAdapter> LevelList{this, "LevelList"};

protected:
    void OnOpen() override;

private:
    void OnLevelClick();
};

}  // namespace lantern
