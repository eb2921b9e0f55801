/*
 * Fills the tables from text resources under `Template/`. `Init` sends each one through the same
 * loader, which takes the row type from the table it is given. The name is passed separately and
 * has to fit that type.
 */
#include "core/tables/TemplateService.h"

#include "core/tables/TemplateParser.h"
#include "engine/host/RunInstance.h"
#include "engine/resources/Resources.h"

namespace lantern {
namespace {

template <class Row>
void Load(TemplateTable<Row>& table, const std::string& name) {
    // When no text comes back, the table ends up empty. The text lives until the parse is done,
    // and the rows keep copies of their cells.
    table = TemplateParser::Parse<Row>(name, Resources::LoadText("Template/" + name).value_or(""));
}

}  // namespace

TemplateService& TemplateService::Instance() {
    return RunInstance<TemplateService>();
}

void TemplateService::Init() {
    Load(_lstAchievementTemplate, "AchievementTemplate");
    Load(_lstAdanalyticTemplate, "AdanalyticTemplate");
    Load(_lstAnalyticTemplate, "AnalyticTemplate");
    Load(_lstComboTemplate, "ComboTemplate");
    Load(_lstDailytaskTemplate, "DailytaskTemplate");
    Load(_lstEventTemplate, "EventTemplate");
    Load(_lstFlagTemplate, "FlagTemplate");
    Load(_lstHustleTemplate, "HustleTemplate");
    Load(_lstPlayernameTemplate, "PlayernameTemplate");
    Load(_lstPropTemplate, "PropTemplate");
    Load(_lstTaskTemplate, "TaskTemplate");
    Load(_lstThemeTemplate, "ThemeTemplate");
    Load(_lstRankrewardTemplate, "RankrewardTemplate");
}

}  // namespace lantern
