/*
 * Holds one table for each kind of row and hands them out by const reference. `Init` has to run
 * before the first lookup. Until then the tables have no rows, so `Find` gives null and `At`
 * throws.
 */
#pragma once

#include "core/tables/TemplateTable.h"
#include "core/tables/Templates.h"

namespace lantern {

/// The designer's tables, read once at start-up and unchanged for the rest of the run.
class TemplateService {
public:
    static TemplateService& Instance();

    // Replaces the tables whole, so a row pointer taken before another call no longer holds after
    // it.
    void Init();

    const TemplateTable<AchievementTemplate>& GetAchievementTemplate() const { return _lstAchievementTemplate; }
    // The row type inherits its fields and `Columns` from `AnalyticTemplate`, yet the tables are
    // separate, so one id may stand in both.
    const TemplateTable<AdanalyticTemplate>& GetAdanalyticTemplate() const { return _lstAdanalyticTemplate; }
    const TemplateTable<AnalyticTemplate>& GetAnalyticTemplate() const { return _lstAnalyticTemplate; }
    const TemplateTable<ComboTemplate>& GetComboTemplate() const { return _lstComboTemplate; }
    const TemplateTable<DailytaskTemplate>& GetDailytaskTemplate() const { return _lstDailytaskTemplate; }
    const TemplateTable<EventTemplate>& GetEventTemplate() const { return _lstEventTemplate; }
    // Rows whose `enable` is 0 are here too; loading filters nothing by it.
    const TemplateTable<FlagTemplate>& GetFlagTemplate() const { return _lstFlagTemplate; }
    const TemplateTable<HustleTemplate>& GetHustleTemplate() const { return _lstHustleTemplate; }
    const TemplateTable<PlayernameTemplate>& GetPlayernameTemplate() const { return _lstPlayernameTemplate; }
    const TemplateTable<PropTemplate>& GetPropTemplate() const { return _lstPropTemplate; }
    const TemplateTable<TaskTemplate>& GetTaskTemplate() const { return _lstTaskTemplate; }
    const TemplateTable<ThemeTemplate>& GetThemeTemplate() const { return _lstThemeTemplate; }
    const TemplateTable<RankrewardTemplate>& GetRankrewardTemplate() const { return _lstRankrewardTemplate; }

private:
    // This id is text and is matched letter by letter: a row "07" is found by "07" but not by 7,
    // which is looked up as "7".
    TemplateTable<AchievementTemplate> _lstAchievementTemplate;
    TemplateTable<AdanalyticTemplate> _lstAdanalyticTemplate;
    TemplateTable<AnalyticTemplate> _lstAnalyticTemplate;
    TemplateTable<ComboTemplate> _lstComboTemplate;
    TemplateTable<DailytaskTemplate> _lstDailytaskTemplate;
    TemplateTable<EventTemplate> _lstEventTemplate;
    TemplateTable<FlagTemplate> _lstFlagTemplate;
    TemplateTable<HustleTemplate> _lstHustleTemplate;
    TemplateTable<PlayernameTemplate> _lstPlayernameTemplate;
    TemplateTable<PropTemplate> _lstPropTemplate;
    TemplateTable<TaskTemplate> _lstTaskTemplate;
    TemplateTable<ThemeTemplate> _lstThemeTemplate;
    TemplateTable<RankrewardTemplate> _lstRankrewardTemplate;
};

}  // namespace lantern
