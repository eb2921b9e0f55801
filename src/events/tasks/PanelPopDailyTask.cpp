/*
 * Wires the two buttons of the task list: one closes it, the other closes it and then starts play.
 */
#include "events/tasks/PanelPopDailyTask.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopDailyTask);
LANTERN_COMPONENT(CellTaskItem);
LANTERN_COMPONENT(CellDailyTaskCompleteHint);

void PanelPopDailyTask::OnOpen() {
    WireClose(&PanelPopDailyTask::OnBtnCloseClick);
    Wire(BtnPlay, &PanelPopDailyTask::OnBtnPlayClick);
    BtnPlay->Object().SetActive(mData().FromHome);
}

void PanelPopDailyTask::OnBtnPlayClick() {
    // Taken before closing, since the panel's data may go with the panel.
    const Action play = mData().btnPlayCallBack;
    CloseSelf(/*animation=*/false);
    if (play) play();
}

void PanelPopDailyTask::OnBtnCloseClick() {
    if (closeEnable) CloseSelf();
}

}  // namespace lantern
