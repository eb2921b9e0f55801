/*
 * Sorts the analytics checklist into three lists and shows the share of events already logged.
 * Everything is read once, when the panel opens.
 */
#include "screens/developer/PanelPopAnalytic.h"

#include <algorithm>

#include "engine/resources/Layout.h"
#include "services/analytics/AnalyticService.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopAnalytic);

namespace {

using Item = GAnalyticKey::AnalyticKeyItem;

void AddRow(ScrollView& list, const Item& item, ColorType color) {
    const Ref<TextBase> row = Instantiate<TextBase>("textbase", list.Content);
    row->LocalizationText(item.Name);
    row->RefreshColor(color);
}

/// The checklist is empty when developer mode began after start-up.
std::string Progress(const std::vector<Item>& items) {
    if (items.empty()) return "NaN%";
    const auto logged = static_cast<float>(std::ranges::count_if(items, &Item::Logged));
    // With 3 of 8 items logged this gives "37.5%". The early return above keeps an empty list from
    // dividing zero by zero.
    return fmt::format("{:.7g}%", logged / static_cast<float>(items.size()) * 100);
}

}  // namespace

void PanelPopAnalytic::OnOpen() {
    WireClose([this] { CloseSelf(/*animation=*/false); });
    // The rows are built only on opening, so the panel closes after clearing instead of going on
    // showing the old ones.
    Wire(BtnClear, [this] {
        AnalyticService::Instance().DeleteAnalyticItemDic();
        CloseSelf(/*animation=*/false);
    });
    FillLists();
    TextProgress->LocalizationText(Progress(AnalyticService::Instance().AllAnalyticItemDic()));
}

// A necessary item gets two rows: one under logged or unlogged, and one in the necessary list.
// There the colour alone tells the two states apart, `TitleSetting` marking those still to be
// logged.
void PanelPopAnalytic::FillLists() {
    for (const Item& item : AnalyticService::Instance().AllAnalyticItemDic()) {
        AddRow(item.Logged ? *ScrollLogged : *ScrollUnLog, item, ColorType::TextPlayerName);
        if (!item.Necessary) continue;
        AddRow(*ScrollNecessary, item, item.Logged ? ColorType::TextPlayerName : ColorType::TitleSetting);
    }
}

}  // namespace lantern
