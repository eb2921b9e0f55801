// The toast that names the daily task.

#include <algorithm>

#include <fmt/core.h>

#include "board/flow/GameManager.h"
#include "board/themes/ThemeManager.h"
#include "core/status/StatusUtil.h"
#include "events/tasks/TaskManager.h"
#include "screens/hud/PanelGame.h"

namespace lantern {

namespace {

/// Nothing for a task that the toast has no words for.
std::optional<TextData> Wording(TaskType type, int taskNum) {
    // The number goes in as ready-made rich text, so a target of 30 reaches each wording as
    // `<color=#fbf6aa>30</color>`.
    const std::string target = fmt::format("<color=#fbf6aa>{}</color>", taskNum);
    switch (type) {
        case TaskType::MatchCard: return TextData::Of(GLanguageKey::task_match_tip, target);
        // The three combo tasks share one text, which takes the combo length first and the target
        // second.
        case TaskType::Combo12: return TextData::Of(GLanguageKey::task_combo_tip, 12, target);
        case TaskType::Combo16: return TextData::Of(GLanguageKey::task_combo_tip, 16, target);
        case TaskType::Combo20: return TextData::Of(GLanguageKey::task_combo_tip, 20, target);
        case TaskType::RateA: return TextData::Of(GLanguageKey::task_geta_tip, target);
        case TaskType::RateS: return TextData::Of(GLanguageKey::task_gets_tip, target);
        default: return std::nullopt;
    }
}

/// In the local space of `space`.
float LowerEdge(const SceneObject& object, const SceneObject& space) {
    // The trip through world space makes edges of objects with different parents comparable. y
    // grows upwards, so the rect's min is its lower edge.
    return space.WorldToLocal(object.LocalToWorld(object.LocalRect().min)).y;
}

}  // namespace

void PanelGame::InitTask() {
    // Hiding comes first, so without a current task the bar stays away and the board keeps its
    // full room.
    ShowTaskBar(false);
    const DailytaskTemplate* task = TaskManager::Instance().GetCurTaskCfg();
    if (task) ShowTask(static_cast<TaskType>(task->taskType), task->taskNum);
}

void PanelGame::ShowTask(TaskType type, int taskNum) {
    const bool withTile = type == TaskType::MatchCard;
    ShowTaskBar(true);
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
    ShowTaskBar(true);
    if (onComplete) GetSequence().AppendCallback(std::move(onComplete));
}

void PanelGame::ShowTaskBar(bool shown) {
    RTTaskToast->SetActive(shown);
    // FitBoardRoom reads the toast's active state, so it has to run after the line above.
    FitBoardRoom();
}

/// While the task bar shows, the board's room begins below it, as far as it otherwise begins below the top bar.
void PanelGame::FitBoardRoom() {
    SceneObject& room = *RTGameBg;
    const SceneObject& space = *room.Parent();
    // Kept from the first call, before any offset is written here. Reading the current offset each
    // time would add one shift to the next.
    if (!_roomTop) _roomTop = room.OffsetMax().y;
    const float parentTop = space.LocalRect().max.y;
    float top = parentTop + *_roomTop;
    if (RTTaskToast->ActiveSelf()) {
        // With parentTop 960 and _roomTop -200, top is 760. A header ending at 800 makes the gap
        // 40, and a toast ending at 700 then moves top to 660, which is stored as the offset -300.
        const float gap = LowerEdge(*RTHeaderBg, space) - top;
        top = std::min(top, LowerEdge(*RTTaskToast, space) - gap);
    }
    const Vec2 topRight{room.OffsetMax().x, top - parentTop};
    // Showing a bar that already shows leaves the offset as it was, and the board is not refitted
    // for nothing.
    if (topRight == room.OffsetMax()) return;
    room.SetOffsets(room.OffsetMin(), topRight);
    GameManager::Instance().RefitBoard();
}

}  // namespace lantern
