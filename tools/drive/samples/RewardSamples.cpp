/*
 * Supplies samples of the panels that follow a win or hand something over: results, gift boxes,
 * props, themes and daily rewards. Many of them show more than their data holds, so the makers
 * first write the score, task, coins or streak to the managers and stored status. Those writes
 * stay in place for later samples.
 */
#include "board/scoring/ComboManager.h"
#include "board/themes/ThemeManager.h"
#include "core/status/StatusUtil.h"
#include "drive/PanelSamples.h"
#include "events/race/HustleManager.h"
#include "events/rewards/PanelPopComplete.h"
#include "events/rewards/PanelPopDailyReward.h"
#include "events/rewards/PanelPopGetProp.h"
#include "events/rewards/PanelPopGetTheme.h"
#include "events/rewards/PanelPopGift.h"
#include "events/rewards/PanelPopGiftBox.h"
#include "events/tasks/PanelPopDailyTask.h"
#include "ui/dialog/PanelSceneFade.h"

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
    // The layer is spelled out because `animated` comes after it in the argument list.
    return Sample<T>(makeData, variant, UILevel::PopUI, /*animated=*/false);
}

PanelPopCompleteData Win(ComboGrade grade, int score) {
    // The score travels through ComboManager, not through the returned data, which carries just
    // the grade.
    ComboManager::Instance().SetTotalScore(score, /*useAni=*/false);
    return {.grade = grade};
}

PanelPopCompleteData WinWithTask(ComboGrade grade, int taskId, int count) {
    // Lifts the highest level to 12 where needed and never lowers it: 5 becomes 12, while 40
    // stays.
    StatusUtil::SetHighestClassicLevelIndex(std::max(StatusUtil::HighestClassicLevelIndex(), 12));
    StatusUtil::SetcurTaskCfgId(taskId);
    StatusUtil::SetcurTaskNum(count);
    // Written for each task, with 0 for those that match no card, so that an id from an earlier
    // sample does not linger.
    StatusUtil::SetcurTaskMatchCardId(taskId == kSixPairs ? 14 : 0);
    return Win(grade, 12480);
}

PanelPopCompleteData WinInRace() {
    PanelPopCompleteData win = WinWithTask(ComboGrade::S, kSixPairs, 1);
    // A race already under way is kept as it is rather than started again.
    if (!HustleManager::Instance().IsInHustle()) HustleManager::Instance().StartHustle();
    return win;
}

// `picture` also accepts the named values kPlainBox and kNoReward. The gifts are the same in each
// case, so the samples differ only in picture and kind of reward.
PanelPopGiftBoxData Box(int picture, bool trophyReward) {
    return {.GiftDic = {{Shuffle, 1}, {Hint, 2}}, .DailyTaskRewardIndex = picture, .trophyReward = trophyReward};
}

PanelPopGetPropData Coins(int count) {
    // The coins are added before the panel opens: a balance of 300 becomes 420 for a count of 120,
    // and each further run adds as much again.
    StatusUtil::SetCoin(StatusUtil::Coin() + count);
    return {.Prop = GEnum::Prop::Coin, .Number = count};
}

PanelPopGetPropData Theme(GEnum::Prop kind, int index) {
    ThemeManager::Instance().UnlockTheme(kind, index);
    return {.Prop = kind, .Number = index};
}

PanelPopGetThemeData NewTheme(GEnum::Prop kind, int index) {
    // Takes a copy of the entry, so it stays valid whether or not the list is a temporary. The
    // index must exist in that list.
    const ThemeData theme = ThemeManager::Instance().GetThemeDataList(kind).at(index);
    GLanguageKey name{};
    // The theme stores its name as text, which has to become a language key before TextData can
    // use it.
    ParseValue(theme.Name, name);
    return {
        .ThemeData = {
            .Id = theme.Id, .PropType = kind, .AssetThumbnail = theme.AssetThumbnail, .ThemeName = TextData::Of(name)}};
}

PanelPopDailyRewardData Streak(int days) {
    // The streak reaches the panel through the stored status, as the returned data is left at its
    // defaults.
    StatusUtil::SetContinuousLaunchDay(days);
    return {};
}

PanelSceneFadeData Fade() {
    // Looks the panel up when the callback runs, because it does not exist yet while its data is
    // being made.
    return {.OnCloseCallBack = [] { UIKit::GetPanel<PanelSceneFade>()->CloseSelf(); }};
}

// Makers with arguments are wrapped in lambdas; a direct call would change the stored status while
// this list is being built.
const PanelSamples kSamples{
    SelfAnimated<PanelPopComplete>([] { return WinWithTask(ComboGrade::SPlus, kFourWins, 2); }),
    SelfAnimated<PanelPopComplete>([] { return WinWithTask(ComboGrade::S, kFourWins, 3); }, "box"),
    SelfAnimated<PanelPopComplete>([] { return WinWithTask(ComboGrade::A, kSixPairs, 2); }, "pairs"),
    SelfAnimated<PanelPopComplete>([] { return WinWithTask(ComboGrade::B, kFourCombos, 1); }, "combos"),
    SelfAnimated<PanelPopComplete>([] { return Win(ComboGrade::C, 860); }, "early"),
    SelfAnimated<PanelPopComplete>(WinInRace, "race"),
    SelfAnimated<PanelPopGiftBox>([] { return Box(3, false); }),
    SelfAnimated<PanelPopGiftBox>([] { return Box(PanelPopGiftBoxData::kPlainBox, false); }, "plain"),
    SelfAnimated<PanelPopGiftBox>([] { return Box(2, true); }, "trophy"),
    SelfAnimated<PanelPopGiftBox>([] { return Box(PanelPopGiftBoxData::kNoReward, true); }, "nothing"),
    Sample<PanelPopGetProp>([] { return Coins(120); }),
    Sample<PanelPopGetProp>([] { return Theme(GEnum::Prop::BgTheme, 2); }, "background"),
    Sample<PanelPopGetProp>([] { return Theme(GEnum::Prop::TileValueTheme, 1); }, "faces"),
    Sample<PanelPopGift>([] { return PanelPopGiftData{.GiftType = PanelPopGift::Type::DailyFirstVictory}; }),
    SelfAnimated<PanelPopGetTheme>([] { return NewTheme(GEnum::Prop::TileValueTheme, 1); }),
    SelfAnimated<PanelPopGetTheme>([] { return NewTheme(GEnum::Prop::BgTheme, 3); }, "background"),
    Sample<PanelPopDailyReward>(),
    Sample<PanelPopDailyReward>([] { return Streak(4); }, "streak"),
    Sample<PanelPopDailyTask>(),
    SelfAnimated<PanelSceneFade>(Fade),
};

}  // namespace
}  // namespace lantern
