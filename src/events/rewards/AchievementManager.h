#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DrovSingleton.h"
#include "core/tables/TemplateTable.h"
#include "core/tables/Templates.h"
#include "engine/host/Signal.h"

namespace lantern {

/// Keeps a running total for each kind of achievement, and notes the day on which it passes each threshold of its
/// table. It is dormant: nothing in the game calls it.
class AchievementManager : public DrovSingleton<AchievementManager> {
public:
    /// A kind's name is its key, in the table and in the status store.
    enum class AchievementType { None, Complete, RichMan };

    struct AchievementItem {
        AchievementType Type = AchievementType::None;
        /// Counted from 1.
        int Level = 0;
    };

    /// Follows the tables.
    void Init();

    /// Adds to a total and returns it; adding 0 only reads.
    float Achievement(AchievementType type, float add);
    /// Stores a total. Each level that it newly reaches is dated, reported and queued for showing.
    void Save(const std::string& key, AchievementType type, float value);
    void ClearAchievement(AchievementType type);

    /// -1 for a kind that the table lacks.
    int AchievementLevel(AchievementType type) const;
    std::vector<float> AchievementLevelArray(AchievementType type) const;
    /// The number of the last threshold that `value` reaches, counted from 1; 0 for none.
    static int BelongLevel(const std::vector<float>& thresholds, float value);
    /// "2026-03-02"; empty for a level not reached.
    std::string AchievementUnlockDate(AchievementType type, int level) const;
    std::string AchievementUnlockDate(std::string_view key, int level) const;

    /// Takes the queued items of those kinds. `callback` runs when that leaves nothing to show: the queue is empty, or
    /// kinds are named and it holds none of them.
    void ShowAchievement(const Action& callback, const std::vector<AchievementType>& types = {});
    void DeleteInAchievementList(const std::function<bool(const AchievementItem&)>& match);

    // Achievements have no wording.
    std::string AchievementSectionTitle(const AchievementItem& /*item*/) const { return {}; }
    std::string AchievementTitle(const AchievementItem& /*item*/) const { return {}; }
    std::string AchievementContent(const AchievementItem& /*item*/) const { return {}; }
    std::string AchievementIconName(const AchievementItem& item) const;
    void AchievemenntAnalyticLog(const AchievementItem& item) const;

private:
    TemplateTable<AchievementTemplate> _templeteDic;
    std::vector<AchievementItem> _achievementShowList;
};

}  // namespace lantern
