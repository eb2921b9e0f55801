#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/DrovSingleton.h"
#include "core/GEvents.h"
#include "core/tables/Templates.h"
#include "engine/host/Signal.h"

namespace lantern {

class SceneObject;

/// Runs the daily tasks, one at a time: draws one, counts the board's events towards it, credits them when a level is
/// won, and pays with a gift box. All that lasts is in the status store.
class TaskManager : public DrovSingleton<TaskManager> {
public:
    /// Follows the tables.
    void Init();

    /// Whether the player has come far enough for tasks.
    bool EnableTask() const;
    /// None before the first task.
    const DailytaskTemplate* GetCurTaskCfg() const;
    /// Whether the current task has reached its target, and so has a box waiting.
    bool IsTaskComplete() const;

    /// Draws a row of another family than the last task's, without starting it. None when the table has no such row.
    const DailytaskTemplate* CreateCurTaskCfg() const;
    /// A face for a task of pairs: one of the three suits, or the east or south wind.
    int GetRandomTileValue() const;

    /// Starts a task if none is running, then counts the event, if there is one.
    void UpDateTasks(const std::optional<GEvent_UpdateDailyTask>& event = std::nullopt);
    /// Opens the task's gift box, flying in from `giftBoxRT`. The task ends, and the next begins, in the same write
    /// that grants the items. `cb` runs when the box has gone.
    void ClaimCompleteReward(SceneObject* giftBoxRT, const DailytaskTemplate& taskCfg, Action cb);
    /// Forgets what has been counted since the last win.
    void ClearTaskIndex() { _curTaskIndex = 0; }

private:
    const DailytaskTemplate* StartTask();
    void EndTask(const DailytaskTemplate& task);

    /// By task level, in the table's order.
    std::map<int, std::vector<DailytaskTemplate>> _tasksList;
    /// Progress that the next win credits. It outlives a lost attempt, but not leaving the board.
    int _curTaskIndex = 0;
};

}  // namespace lantern
