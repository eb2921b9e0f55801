/*
 * Keeps achievement totals in the status store and derives levels from them with the thresholds of
 * a template table. Achievement adds to a total and passes it to Save, which compares the old
 * level with the new one, then dates, queues and logs each level gained. Levels themselves are not
 * stored, only totals and dates. Init loads the table and empties the queue, so it must run before
 * levels can be found.
 */
#include "events/rewards/AchievementManager.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/status/StatusBatch.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "engine/host/Clock.h"
#include "services/analytics/AnalyticService.h"

namespace lantern {
namespace {

struct KindNames {
    const char* key;
    const char* lowerCase;
};

const KindNames& NamesOf(AchievementManager::AchievementType type) {
    // The entries follow the order of AchievementType, which indexes them; a new kind needs its
    // entry at the same position. A value past the end makes `at` throw.
    static constexpr auto kNames =
        std::to_array<KindNames>({{"None", "none"}, {"Complete", "complete"}, {"RichMan", "richman"}});
    return kNames.at(static_cast<std::size_t>(type));
}

float StoredTotal(std::string_view key) {
    return StatusUtil::Load(key, 0.0f);
}

std::string DateKey(std::string_view key, int level) {
    // Key "Complete" and level 2 give "Complete_2", apart from the total, which lies under
    // "Complete".
    return fmt::format("{}_{}", key, level);
}

}  // namespace

void AchievementManager::Init() {
    _achievementShowList.clear();
    _templeteDic = TemplateService::Instance().GetAchievementTemplate();
}

float AchievementManager::Achievement(AchievementType type, float add) {
    const char* key = NamesOf(type).key;
    const float total = StoredTotal(key) + add;
    if (add != 0) Save(key, type, total);
    return total;
}

void AchievementManager::Save(const std::string& key, AchievementType type, float value) {
    const StatusBatch batch;
    // A key without a table row still has its total stored below, but gains no levels.
    if (const AchievementTemplate* row = _templeteDic.Find(key)) {
        const int reached = BelongLevel(row->level, value);
        // The old level is read from the store, so the new total must be saved after this loop.
        // With thresholds 10, 50 and 100, going from 8 to 60 runs it for levels 1 and 2; a total
        // that falls or stays within its level runs it for none.
        for (int level = BelongLevel(row->level, StoredTotal(key)) + 1; level <= reached; ++level) {
            StatusUtil::Save(DateKey(key, level), Clock::Now().Format("%Y-%m-%d"));
            AchievemenntAnalyticLog(_achievementShowList.emplace_back(AchievementItem{type, level}));
        }
    }
    StatusUtil::Save(key, value);
}

void AchievementManager::ClearAchievement(AchievementType type) {
    // Only the total goes back to zero; unlock dates and queued items stay.
    StatusUtil::Save(NamesOf(type).key, 0.0f);
}

int AchievementManager::AchievementLevel(AchievementType type) const {
    const AchievementTemplate* row = _templeteDic.Find(NamesOf(type).key);
    return row ? BelongLevel(row->level, StoredTotal(row->id)) : -1;
}

std::vector<float> AchievementManager::AchievementLevelArray(AchievementType type) const {
    const AchievementTemplate* row = _templeteDic.Find(NamesOf(type).key);
    return row ? row->level : std::vector<float>{};
}

int AchievementManager::BelongLevel(const std::vector<float>& thresholds, float value) {
    // The search runs from the back, and the distance to `rend` is the level. For thresholds 10,
    // 50 and 100, a value of 60 stops at 50 and gives 2; a value of 5 finds none and gives 0.
    const auto last = std::find_if(thresholds.rbegin(), thresholds.rend(), [=](float each) { return each <= value; });
    return static_cast<int>(thresholds.rend() - last);
}

std::string AchievementManager::AchievementUnlockDate(AchievementType type, int level) const {
    return AchievementUnlockDate(NamesOf(type).key, level);
}

std::string AchievementManager::AchievementUnlockDate(std::string_view key, int level) const {
    return StatusUtil::Load(DateKey(key, level), std::string());
}

void AchievementManager::ShowAchievement(const Action& callback, const std::vector<AchievementType>& types) {
    const std::size_t queued = _achievementShowList.size();
    if (queued > 0 && types.empty()) return;
    DeleteInAchievementList([&](const AchievementItem& item) { return std::ranges::count(types, item.Type) > 0; });
    // An unchanged size means that nothing matched, which includes a queue that was empty from the
    // start.
    if (_achievementShowList.size() == queued && callback) callback();
}

void AchievementManager::DeleteInAchievementList(const std::function<bool(const AchievementItem&)>& match) {
    std::erase_if(_achievementShowList, match);
}

std::string AchievementManager::AchievementIconName(const AchievementItem& item) const {
    return fmt::format("img_{}_{}", NamesOf(item.Type).lowerCase, item.Level);
}

void AchievementManager::AchievemenntAnalyticLog(const AchievementItem& item) const {
    AnalyticService::Instance().LogEvent(fmt::format("ach_{}", NamesOf(item.Type).lowerCase), "ach",
                                         std::to_string(item.Level));
}

}  // namespace lantern
