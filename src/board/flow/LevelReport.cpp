/*
 * Sends the analytics events for the start, restart, loss and win of a classic level, with the
 * level's number counted from 1. That number comes from the stored current index at the moment of
 * the call, so it matters whether the win has already moved the index. `CurrentLevel` adds one to
 * it, while `Win` takes it as it stands.
 */
#include "board/flow/LevelReport.h"

#include <algorithm>
#include <array>

#include "board/flow/LevelHooks.h"
#include "board/items/MagicManager.h"
#include "board/scoring/ComboManager.h"
#include "core/config/GameConfig.h"
#include "core/lifecycle/LaunchManager.h"
#include "core/status/StatusUtil.h"
#include "services/analytics/AnalyticService.h"

namespace lantern {
namespace {

// Must stay in ascending order, because `Win` looks levels up by binary search.
constexpr std::array kMilestoneLevels{1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  15,  20,
                                      25, 30, 40, 50, 60, 70, 80, 90, 100, 150, 300, 1000};
/// In the order of `ComboGrade`.
constexpr std::array kGradeNames{"None", "SPlus", "S", "A", "B", "C"};

void Log(std::string_view name, const EventDic& parameters = {}) {
    AnalyticService::Instance().LogEvent(name, parameters);
}

void LogEverywhere(std::string_view name) {
    AnalyticService::Instance().FBLogEvent(name);
    Log(name);
}

void ReportEarlyProgress() {
    if (!LaunchManager::InstallDayIn3()) return;
    // Hidden levels are in this total as well, since `LevelComplete` raises it for every mode but
    // the tutorial.
    const int won = StatusUtil::LevelComplete();
    // Tests for at least the mark, not for the mark itself, so a total that has already gone past
    // it still counts. The stored flag keeps it to one report.
    if (won >= GameConfig::TotalCompleteLevelP70 && !StatusUtil::IsLogTotalCompleteLevelP70()) {
        LogEverywhere(GAnalyticKey::p70_lv_in_3days);
        StatusUtil::SetIsLogTotalCompleteLevelP70(true);
    }
    if (won >= GameConfig::TotalCompleteLevelP85 && !StatusUtil::IsLogTotalCompleteLevelP85()) {
        LogEverywhere(GAnalyticKey::p85_lv_in_3days);
        StatusUtil::SetIsLogTotalCompleteLevelP85(true);
    }
}

}  // namespace

EventDic LevelReport::CurrentLevel() {
    return {{GAnalyticKey::ParamLv, StatusUtil::CurrentClassicLevelIndex() + 1},
            {GAnalyticKey::ParamMode, GAnalyticKey::ParamClassic}};
}

void LevelReport::Start() {
    Log(GAnalyticKey::stage_start, CurrentLevel());
}

void LevelReport::Restart() {
    Log(GAnalyticKey::stage_restart, CurrentLevel());
}

void LevelReport::Loss() {
    Log(GAnalyticKey::stage_fail, CurrentLevel());
}

void LevelReport::Win(double seconds) {
    // The index has moved on, which makes it the number of the level just won.
    const int level = StatusUtil::CurrentClassicLevelIndex();
    const ComboManager& combo = ComboManager::Instance();
    // `at` throws for a grade that has no name, so a new `ComboGrade` needs its entry in
    // `kGradeNames`.
    Log(GAnalyticKey::stage_end, {{GAnalyticKey::ParamLv, level},
                                  {GAnalyticKey::ParamGrade, kGradeNames.at(static_cast<int>(combo.GetComboGrade()))},
                                  {GAnalyticKey::ParamScore, combo.GetTotalScore()},
                                  {GAnalyticKey::ParamDuration, seconds},
                                  {GAnalyticKey::ParamMode, GAnalyticKey::ParamClassic},
                                  {GAnalyticKey::Param_magic_num, MagicManager::Instance().MagicCount()},
                                  {GAnalyticKey::Param_co_rank_num, LevelHooks::Instance().CollectionRank()}});
    // Level 20 is in the list and also logs "Stage_end_20"; level 21 logs only the general event.
    if (std::ranges::binary_search(kMilestoneLevels, level)) Log(fmt::format("Stage_end_{}", level));
    ReportEarlyProgress();
}

}  // namespace lantern
