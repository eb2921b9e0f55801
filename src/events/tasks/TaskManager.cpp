/*
 * Takes a daily task from its draw to its reward. Board events reach `UpDateTasks`, which starts a
 * task if none is running and gathers progress in `_curTaskIndex`; a winning event moves that sum
 * into the stored count. `ClaimCompleteReward` opens the gift box, and the box's claim calls
 * `EndTask`, which marks the task as over and starts the next one. `Init` has to run first, as it
 * registers for the events and sorts the table's rows by level for the draw.
 */
#include "events/tasks/TaskManager.h"

#include <numeric>
#include <utility>

#include "core/config/GameConfig.h"
#include "core/status/StatusBatch.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "core/util/Util.h"
#include "engine/host/Random.h"
#include "events/rewards/PanelPopGiftBox.h"
#include "events/tasks/TaskDraw.h"
#include "events/tasks/TaskType.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/GAnalyticKey.h"

namespace lantern {
namespace {

/// The stored count between one task's end and the next one's start.
constexpr int kNoTask = -1;
/// A match task asks for one of the faces from 1 to this one.
constexpr int kLastTaskFace = static_cast<int>(GEnum::TileValue::SouthWind);

// Pairs and combos count from events without a win, grades and wins from winning events. With
// `pair` at 2, a match task gains 2 during play but 0 if the same event reports a win.
int ProgressOf(const GEvent_UpdateDailyTask& event, TaskType type) {
    const bool won = event.levelComplete >= 1;
    const auto inPlay = [won](int count) { return won ? 0 : std::max(count, 0); };
    switch (type) {
        case TaskType::MatchCard: return inPlay(event.pair);
        case TaskType::Combo12: return inPlay(event.combo12);
        case TaskType::Combo16: return inPlay(event.combo16);
        case TaskType::Combo20: return inPlay(event.combo20);
        case TaskType::RateA: return won && event.rankA >= 1;
        case TaskType::RateS: return won && event.rankS >= 1;
        case TaskType::CompleteLevel: return won;
    }
    return 0;
}

// The index picks the chest's look, 1 or 3. An unknown level gives a plain box without items.
PanelPopGiftBoxData BoxFor(TaskLevel level) {
    using enum GEnum::ItemType;
    switch (level) {
        case TaskLevel::S: return {.GiftDic = {{Hint, 1}}, .DailyTaskRewardIndex = 1};
        case TaskLevel::L: return {.GiftDic = {{Shuffle, 1}, {Hint, 1}}, .DailyTaskRewardIndex = 3};
    }
    return {};
}

EventDic FactsOf(const DailytaskTemplate& task) {
    return {{GAnalyticKey::ParamTaskType, task.taskType}, {GAnalyticKey::ParamTaskStageNum, task.id}};
}

void ResetStoredTask() {
    const StatusBatch batch;
    StatusUtil::SetcurTaskIndex(StatusConfig::curTaskIndex());
    StatusUtil::SetcurTaskCfgId(StatusConfig::curTaskCfgId());
    StatusUtil::SetcurTaskNum(StatusConfig::curTaskNum());
    StatusUtil::SetcurTaskMatchCardId(StatusConfig::curTaskMatchCardId());
    StatusUtil::SetcurTaskStartLevel(StatusConfig::curTaskStartLevel());
}

}  // namespace

void TaskManager::Init() {
    Bus::Register<GEvent_UpdateDailyTask>(this, [this](const GEvent_UpdateDailyTask& event) { UpDateTasks(event); });
    for (const DailytaskTemplate& row : TemplateService::Instance().GetDailytaskTemplate()) {
        // The rows are appended, so a second `Init` would list each row twice and spoil the draw.
        _tasksList[row.taskLevel].push_back(row);
    }
    // An update may have taken the stored task out of the table.
    if (StatusUtil::curTaskCfgId() != 0 && !GetCurTaskCfg()) ResetStoredTask();
    // A face that no tile shows would leave the task undone for good.
    const DailytaskTemplate* task = GetCurTaskCfg();
    const int face = StatusUtil::curTaskMatchCardId();
    if (task && static_cast<TaskType>(task->taskType) == TaskType::MatchCard && (face < 1 || face > kLastTaskFace)) {
        StatusUtil::SetcurTaskMatchCardId(GetRandomTileValue());
    }
}

bool TaskManager::EnableTask() const {
    return StatusUtil::HighestClassicLevelIndex() >= GameConfig::DailyTaskStartLevel;
}

const DailytaskTemplate* TaskManager::GetCurTaskCfg() const {
    // An id of 0 means that no task was drawn yet. After a task ends, its id stays until the next
    // start.
    const int id = StatusUtil::curTaskCfgId();
    return id == 0 ? nullptr : TemplateService::Instance().GetDailytaskTemplate().Find(id);
}

bool TaskManager::IsTaskComplete() const {
    const DailytaskTemplate* task = GetCurTaskCfg();
    // Between tasks the stored count is -1, which reaches no target of 0 or more.
    return EnableTask() && task && StatusUtil::curTaskNum() >= task->taskNum;
}

const DailytaskTemplate* TaskManager::CreateCurTaskCfg() const {
    const auto& loop = GameConfig::DailyTaskLoopArr;
    // The index only grows from task to task and wraps here: with a loop of three levels, index 7
    // picks entry 1. The loop must not be empty.
    const TaskLevel level = loop[static_cast<std::size_t>(StatusUtil::curTaskIndex()) % loop.size()];
    const auto rows = _tasksList.find(static_cast<int>(level));
    if (rows == _tasksList.end()) return nullptr;
    // The stored id still names the finished task, which is how its family is left out. Type 0
    // belongs to no family, so a first draw excludes nothing.
    const DailytaskTemplate* previous = GetCurTaskCfg();
    return DrawTask(rows->second, previous ? previous->taskType : 0, Random::Source());
}

int TaskManager::GetRandomTileValue() const {
    std::vector<int> faces(kLastTaskFace);
    std::iota(faces.begin(), faces.end(), 1);
    return Util::RandomSort(std::move(faces)).front();
}

void TaskManager::UpDateTasks(const std::optional<GEvent_UpdateDailyTask>& event) {
    if (!EnableTask()) return;
    // The start comes before the counting, so the event that starts a task also counts towards it.
    const DailytaskTemplate* task = StatusUtil::curTaskNum() == kNoTask ? StartTask() : GetCurTaskCfg();
    if (!task || !event) return;
    // Two events of 3 and 2 pairs make 5 here, still only in memory. The winning event adds 0
    // pairs, and then the 5 are stored and the sum is cleared.
    _curTaskIndex += ProgressOf(*event, static_cast<TaskType>(task->taskType));
    if (event->levelComplete < 1 || _curTaskIndex == 0) return;
    StatusUtil::SetcurTaskNum(StatusUtil::curTaskNum() + std::exchange(_curTaskIndex, 0));
}

const DailytaskTemplate* TaskManager::StartTask() {
    // Has to come before the new id is stored, because the draw reads the old one. If it finds
    // nothing, the count stays at `kNoTask` and the next update tries again.
    const DailytaskTemplate* task = CreateCurTaskCfg();
    if (!task) return nullptr;
    AnalyticService::Instance().LogEvent(GAnalyticKey::task_start, FactsOf(*task));
    const StatusBatch batch;
    StatusUtil::SetcurTaskNum(0);
    StatusUtil::SetcurTaskCfgId(task->id);
    StatusUtil::SetcurTaskStartLevel(StatusUtil::HighestClassicLevelIndex());
    if (static_cast<TaskType>(task->taskType) == TaskType::MatchCard) {
        StatusUtil::SetcurTaskMatchCardId(GetRandomTileValue());
    }
    return task;
}

void TaskManager::ClaimCompleteReward(SceneObject* giftBoxRT, const DailytaskTemplate& taskCfg, Action cb) {
    PanelPopGiftBoxData box = BoxFor(static_cast<TaskLevel>(taskCfg.taskLevel));
    box.giftBoxRT = giftBoxRT;
    // The task is captured by value, since the claim comes after this call has returned. It runs
    // inside the batch that `PanelPopGiftBox::Grant` holds, so the change of task joins the items.
    box.OnClaimed = [this, taskCfg] { EndTask(taskCfg); };
    box.CallBack = std::move(cb);
    const UIPanel* top = UIKit::GetTopPanel();
    // With no top panel, or one without a controller, the box goes onto the top controller.
    UIController& stack = top && top->Controller() ? *top->Controller() : UIController::TopController();
    stack.PushPanel<PanelPopGiftBox>(UILevel::PopUI, /*animation=*/false, std::move(box));
}

void TaskManager::EndTask(const DailytaskTemplate& task) {
    EventDic facts = FactsOf(task);
    // Read before the next task starts, which overwrites the start level. A task begun at level 20
    // and ended at 23 reports 3.
    facts.Set(GAnalyticKey::ParamTaskNeedLv, StatusUtil::HighestClassicLevelIndex() - StatusUtil::curTaskStartLevel());
    AnalyticService::Instance().LogEvent(GAnalyticKey::task_end, facts);
    StatusUtil::SetcurTaskNum(kNoTask);
    StatusUtil::SetcurTaskIndex(StatusUtil::curTaskIndex() + 1);
    StatusUtil::SetcurTaskMatchCardId(0);
    StatusUtil::SettrophyCompleteAorBCount(0);
    StatusUtil::SettrophyCompleteSorSplusCount(0);
    // Relies on `kNoTask` being stored above; without it no new task would start. With no event
    // given, nothing is counted.
    UpDateTasks();
}

}  // namespace lantern
