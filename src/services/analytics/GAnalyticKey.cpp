#include "services/analytics/GAnalyticKey.h"

#include "core/tables/TemplateService.h"

namespace lantern {

std::vector<GAnalyticKey::AnalyticKeyItem> GAnalyticKey::AllKeyDic() {
#define LANTERN_LIST_EVENT(name) name,
    static constexpr const char* kEvents[] = {LANTERN_ANALYTIC_EVENTS(LANTERN_LIST_EVENT)};
#undef LANTERN_LIST_EVENT

    const TemplateService& tables = TemplateService::Instance();
    std::vector<AnalyticKeyItem> items;
    for (const char* name : kEvents) {
        if (const auto* adRow = tables.GetAdanalyticTemplate().Find(name)) {
            items.push_back({name, adRow->necessary});
        } else if (const auto* row = tables.GetAnalyticTemplate().Find(name)) {
            items.push_back({name, row->necessary});
        }
    }
    return items;
}

}  // namespace lantern
