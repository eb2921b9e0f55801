#pragma once

#include "engine/controls/Slider.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"
#include "ui/panels/ViewController.h"

namespace lantern {

/// A row of the task list.
struct CellTaskItem : ViewController {
    Part<Image> ImgProgress{this, "ImgProgress"};
    Part<TextBase> TextProgress{this, "TextProgress"};
    Part<Image> ImgCompleteMark{this, "ImgCompleteMark"};
    Part<TextBase> TextTaskInfo{this, "TextTaskInfo"};
    Part<Image> ImgTileBg{this, "ImgTileBg"};
    Part<Image> ImgTile{this, "ImgTile"};
};

/// A notice that a task is done.
struct CellDailyTaskCompleteHint : ViewController {
    Part<Button> MainBg{this, "MainBg"};
    Part<TextBase> TextTitle{this, "TextTitle"};
    Part<TextBase> TextInfo{this, "TextInfo"};
};

struct PanelPopDailyTaskData : UIPanelData {
    /// Only from home is there a button to play.
    bool FromHome = true;
    Action btnPlayCallBack;
};

/// A list of the kinds of task and of their boxes. It is dormant: nothing opens it, and it shows only what its layout
/// holds, because tasks run one at a time and are shown and claimed after each level.
class PanelPopDailyTask : public PopupPanel<PanelPopDailyTask, PanelPopDailyTaskData> {
public:
    Part<BtnCommon> BtnPlay{this, "BtnPlay"};
    Part<Slider> SliderProgress{this, "SliderProgress"};
    PartList<CellTaskItem> RTTaskGroup{this, "RTTaskGroup"};
    PartList<Image> boxes{this, "boxes"};
    bool closeEnable = true;

    // There is nothing to refresh or to claim here.
    void RefreshGiftBoxState() {}
    void RefreshTaskItem() {}
    void AutoClaimGift() {}

    void OnBtnEscapeClick() override { PanelPopBase->BtnClose->Click(); }

protected:
    void OnOpen() override;

private:
    void OnBtnPlayClick();
    void OnBtnCloseClick();
};

}  // namespace lantern
