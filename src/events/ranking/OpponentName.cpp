/*
 * Picks a name from the table by a seed made from the start date and the opponent's id.
 */
#include "events/ranking/OpponentName.h"

#include <algorithm>

#include "core/tables/TemplateService.h"

namespace lantern {

std::string OpponentName(int id, DateTime start) {
    const auto& names = TemplateService::Instance().GetPlayernameTemplate();
    if (names.Count() <= 2) return {};
    const int seed = start.Day() + start.Month() + start.Year() + id * std::max(start.Day() % 4, 1);
    // With 102 rows, a seed of 2043 looks up id 2043 % 100 + 1 = 44. The check above keeps the
    // divisor positive.
    const PlayernameTemplate* row = names.Find(seed % (names.Count() - 2) + 1);
    return row ? row->name : "";
}

}  // namespace lantern
