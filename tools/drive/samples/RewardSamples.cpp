#include "board/scoring/ComboManager.h"
#include "core/status/StatusUtil.h"
#include "drive/PanelSamples.h"
#include "events/rewards/PanelPopComplete.h"
#include "events/rewards/PanelPopGiftBox.h"

namespace lantern {
namespace {

using enum GEnum::ItemType;

// Rows of the task table.
constexpr int kSixPairs = 11;
constexpr int kFourCombos = 12;
constexpr int kFourWins = 23;

/// For a panel that brings its own entry.
template <class T>
PanelSample SelfAnimated(std::function<typename T::Data()> makeData, std::string_view variant = {}) {
    return {T::NAME, variant, [=] { UIController::TopController().PushPanel<T>(UILevel::PopUI, false, makeData()); }};
}

PanelPopCompleteData Win(ComboGrade grade, int score) {
    ComboManager::Instance().SetTotalScore(score, /*useAni=*/false);
    return {.grade = grade};
}

PanelPopCompleteData WinWithTask(ComboGrade grade, int taskId, int count) {
    StatusUtil::SetHighestClassicLevelIndex(std::max(StatusUtil::HighestClassicLevelIndex(), 12));
    StatusUtil::SetcurTaskCfgId(taskId);
    StatusUtil::SetcurTaskNum(count);
    StatusUtil::SetcurTaskMatchCardId(taskId == kSixPairs ? 14 : 0);
    return Win(grade, 12480);
}

PanelPopGiftBoxData Box(int picture, bool trophyReward) {
    return {.GiftDic = {{Shuffle, 1}, {Hint, 2}}, .DailyTaskRewardIndex = picture, .trophyReward = trophyReward};
}

const PanelSamples kSamples{
    SelfAnimated<PanelPopComplete>([] { return WinWithTask(ComboGrade::SPlus, kFourWins, 2); }),
    SelfAnimated<PanelPopComplete>([] { return WinWithTask(ComboGrade::S, kFourWins, 3); }, "box"),
    SelfAnimated<PanelPopComplete>([] { return WinWithTask(ComboGrade::A, kSixPairs, 2); }, "pairs"),
    SelfAnimated<PanelPopComplete>([] { return WinWithTask(ComboGrade::B, kFourCombos, 1); }, "combos"),
    SelfAnimated<PanelPopComplete>([] { return Win(ComboGrade::C, 860); }, "early"),
    SelfAnimated<PanelPopGiftBox>([] { return Box(3, false); }),
    SelfAnimated<PanelPopGiftBox>([] { return Box(PanelPopGiftBoxData::kPlainBox, false); }, "plain"),
    SelfAnimated<PanelPopGiftBox>([] { return Box(2, true); }, "trophy"),
    SelfAnimated<PanelPopGiftBox>([] { return Box(PanelPopGiftBoxData::kNoReward, true); }, "nothing"),
};

}  // namespace
}  // namespace lantern
