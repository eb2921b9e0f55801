/*
 * Draws one daily task as a card with its wording, its box and a bar cut into as many segments as
 * the task has steps. `RefreshGift` sets all of it from a task and a count, and notes the last
 * earned step in `_lastStep`. `FillLastStep` animates just that segment, so it should follow a
 * `RefreshGift` that held the step back; otherwise a full segment drops to empty first.
 */
#include "events/tasks/TaskCard.h"

#include <algorithm>

#include <fmt/core.h>

#include "board/themes/ThemeManager.h"
#include "core/status/StatusUtil.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/scene/LayoutPass.h"
#include "events/tasks/TaskType.h"

namespace lantern {

LANTERN_COMPONENT(TaskCard);

namespace {

constexpr double kFillSeconds = 1;
constexpr float kSegmentGap = 5;

// A combo's wording takes the length, then the target: `Combo16` with a target of 3 gives 16 and
// 3. A type outside the enum gives none.
std::optional<TextData> Wording(const DailytaskTemplate& task) {
    const std::string target = fmt::format("<color=#fbf6aa>{}</color>", task.taskNum);
    switch (static_cast<TaskType>(task.taskType)) {
        case TaskType::MatchCard: return TextData::Of(GLanguageKey::task_match, target);
        case TaskType::Combo12: return TextData::Of(GLanguageKey::task_combo, 12, target);
        case TaskType::Combo16: return TextData::Of(GLanguageKey::task_combo, 16, target);
        case TaskType::Combo20: return TextData::Of(GLanguageKey::task_combo, 20, target);
        case TaskType::RateA: return TextData::Of(GLanguageKey::task_geta, target);
        case TaskType::RateS: return TextData::Of(GLanguageKey::task_gets, target);
        case TaskType::CompleteLevel: return TextData::Of(GLanguageKey::task_complete_level, target);
    }
    return std::nullopt;
}

}  // namespace

void TaskCard::RefreshGift(const DailytaskTemplate& task, int count, bool holdLastStep) {
    const bool small = static_cast<TaskLevel>(task.taskLevel) == TaskLevel::S;
    ImgGiftBox->SetSprite(Resources::LoadSprite("atlas_dailytask", small ? "img_dailybox1" : "img_dailybox3"));
    TextProgressCount->LocalizationText(fmt::format("{}/{}", count, task.taskNum));
    RefreshWording(task);
    // Guards the division below. The bar and `_lastStep` then keep their former state.
    if (task.taskNum <= 0) return;
    GiftBoxProgressBar->SetValue(static_cast<float>(count) / static_cast<float>(task.taskNum));
    // The count can pass the target. With 7 of 5, `earned` is 5 and `_lastStep` is 4, so holding
    // back fills segments 0 to 3 and leaves 4 empty.
    const int earned = std::clamp(count, 0, task.taskNum);
    _lastStep = std::max(earned - 1, 0);
    RefreshProgressBar(holdLastStep ? _lastStep : earned, task.taskNum);
}

void TaskCard::RefreshWording(const DailytaskTemplate& task) {
    const bool withTile = static_cast<TaskType>(task.taskType) == TaskType::MatchCard;
    ImgTileBg->SetActive(withTile);
    if (withTile) {
        const int face = StatusUtil::curTaskMatchCardId();
        ImgTile->SetSprite(ThemeManager::Instance().ThemeSprite(GEnum::Prop::TileValueTheme, /*index=*/0, face));
    }
    const std::optional<TextData> words = Wording(task);
    if (!words) return;
    (withTile ? TextProgress : TextProgressSingle)->LocalizationText(*words);
    (withTile ? TextProgressSingle : TextProgress)->LocalizationText("");
}

/// The head and the tail stay first and last; copies of the middle segment are kept for the next, longer task.
void TaskCard::RefreshProgressBar(int filled, int total) {
    while (RTProgressBar->ChildCount() < total) ImageMiddle->Clone().SetSiblingIndex(1);
    const int tail = RTProgressBar->ChildCount() - 1;
    const auto steps = static_cast<float>(total);
    // Gaps lie between segments only: a bar 320 wide with five steps gives (320 - 20) / 5 = 60.
    const float width = (RTProgressBar->Size().x - kSegmentGap * (steps - 1)) / steps;
    for (int child = 0; child <= tail; ++child) {
        // Spare middle segments are hidden. With five children and three steps, children 0, 1 and
        // 4 show; with one step, only the head does.
        const bool used = child == 0 || (child == tail ? total > 1 : child < total - 1);
        RTProgressBar->Child(child).SetActive(used);
        RTProgressBar->Child(child).SetWidth(width);
    }
    // `FillOf` counts active children, so the loop above has to run first.
    for (int segment = 0; segment < total; ++segment) FillOf(segment).SetFillAmount(segment < filled ? 1 : 0);
    LayoutPass::RebuildNow(*RTProgressBar);
}

Image& TaskCard::FillOf(int segment) const {
    // Hidden segments sit before the tail, so a segment's number need not be its child index: in a
    // bar showing children 0, 1 and 4, segment 2 is child 4. A number past the shown ones makes
    // `at` throw.
    std::vector<SceneObject*> shown = RTProgressBar->Children();
    std::erase_if(shown, [](SceneObject* child) { return !child->ActiveSelf(); });
    return *Ref(shown.at(segment)->Child(0).GetComponent<Image>());
}

Tween TaskCard::FillLastStep() {
    const Ref fill(FillOf(_lastStep));
    return Tween::Value(this, 0, 1, kFillSeconds, [fill](float amount) { fill->SetFillAmount(amount); })
        .Ease(Ease::InOutSine)
        .OnComplete([this] { Animation->Play("Step"); });
}

void TaskCard::CheckLayout() const {
    Animation->RequireClip("Step");
    Animation->RequireClip("Renew");
}

}  // namespace lantern
