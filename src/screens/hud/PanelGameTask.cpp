// The toast that names the daily task.

#include <fmt/core.h>

#include "board/themes/ThemeManager.h"
#include "core/status/StatusUtil.h"
#include "events/tasks/TaskManager.h"
#include "screens/hud/PanelGame.h"

namespace lantern {

namespace {

/// Nothing for a task that the toast has no words for.
std::optional<TextData> Wording(TaskType type, int taskNum) {
    const std::string target = fmt::format("<color=#fbf6aa>{}</color>", taskNum);
    switch (type) {
        case TaskType::MatchCard: return TextData::Of(GLanguageKey::task_match_tip, target);
        case TaskType::Combo12: return TextData::Of(GLanguageKey::task_combo_tip, 12, target);
        case TaskType::Combo16: return TextData::Of(GLanguageKey::task_combo_tip, 16, target);
        case TaskType::Combo20: return TextData::Of(GLanguageKey::task_combo_tip, 20, target);
        case TaskType::RateA: return TextData::Of(GLanguageKey::task_geta_tip, target);
        case TaskType::RateS: return TextData::Of(GLanguageKey::task_gets_tip, target);
        default: return std::nullopt;
    }
}

}  // namespace

void PanelGame::InitTask() {
    RTTaskToast->SetActive(false);
    const DailytaskTemplate* task = TaskManager::Instance().GetCurTaskCfg();
    if (task) ShowTask(static_cast<TaskType>(task->taskType), task->taskNum);
}

void PanelGame::ShowTask(TaskType type, int taskNum) {
    const bool withTile = type == TaskType::MatchCard;
    RTTaskToast->SetActive(true);
    ImgTileBg->Object().SetActive(withTile);
    if (withTile) {
        const int face = StatusUtil::curTaskMatchCardId();
        ImgTile->SetSprite(ThemeManager::Instance().ThemeSprite(GEnum::Prop::TileValueTheme, face));
    }
    const std::optional<TextData> words = Wording(type, taskNum);
    if (!words) return;
    (withTile ? TextTaskMulti : TextTaskSingle)->LocalizationText(*words);
    (withTile ? TextTaskSingle : TextTaskMulti)->LocalizationText("");
}

void PanelGame::PlayTaskToastAni(Action onComplete) {
    RTTaskToast->SetActive(true);
    if (onComplete) GetSequence().AppendCallback(std::move(onComplete));
}

}  // namespace lantern
