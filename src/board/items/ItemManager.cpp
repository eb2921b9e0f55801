/*
 * Looks each kind of item up in one table, which holds its analytics name and, where a count is
 * stored, the functions that read and write it. A kind without a count reads as 0 and cannot be
 * spent, yet a grant of it is still reported and announced.
 */
#include "board/items/ItemManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "board/flow/LevelReport.h"
#include "core/GEvents.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Bus.h"
#include "services/analytics/AnalyticService.h"

namespace lantern {
namespace {

struct ItemKind {
    const char* name;
    /// Both null for a kind without a stored count.
    int (*count)() = nullptr;
    void (*setCount)(const int&) = nullptr;
};

/// In the order of `GEnum::ItemType`.
constexpr std::array<ItemKind, 5> kKinds{{
    {"coin", &StatusUtil::Coin, &StatusUtil::SetCoin},
    {"hint", &StatusUtil::Hint, &StatusUtil::SetHint},
    {"shuffle", &StatusUtil::Shuffle, &StatusUtil::SetShuffle},
    {"undo"},
    {"trophy"},
}};

const ItemKind& KindOf(GEnum::ItemType type) {
    // `at` throws for a type beyond the table, so a new kind needs an entry at its place in the
    // enum.
    return kKinds.at(static_cast<size_t>(type));
}

}  // namespace

int ItemManager::SumOf(int stored, int count) {
    // The sum is made in 64 bits and cannot overflow there: 2147483647 + 10 is held at 2147483647,
    // and 5 - 8 at 0.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{stored} + count, 0, std::numeric_limits<int>::max()));
}

int ItemManager::GetItemCount(GEnum::ItemType type) const {
    const ItemKind& kind = KindOf(type);
    return kind.count ? kind.count() : 0;
}

void ItemManager::AddItemCount(GEnum::ItemType type, int count, std::string_view way) {
    const ItemKind& kind = KindOf(type);
    if (kind.count) kind.setCount(SumOf(kind.count(), count));
    EventDic facts = LevelReport::CurrentLevel();
    facts.Set(GAnalyticKey::ParamAmount, count);
    facts.Set(GAnalyticKey::ParamItem, kind.name);
    facts.Set(GAnalyticKey::ParamWay, way);
    AnalyticService::Instance().LogEvent(GAnalyticKey::prop_get, facts);
    Bus::Send<GEvent_Item_Info_Update>();
}

void ItemManager::AddItemCount(const std::map<GEnum::ItemType, int>& items, std::string_view way) {
    // Three entries make three reports and three updates.
    for (const auto& [type, count] : items) AddItemCount(type, count, way);
}

bool ItemManager::UseItemCount(GEnum::ItemType type, int count) {
    const ItemKind& kind = KindOf(type);
    // Spending exactly what is held is allowed and leaves 0.
    if (!kind.count || kind.count() < count) return false;
    kind.setCount(kind.count() - count);
    Bus::Send<GEvent_Item_Info_Update>();
    // Spent coins make no `prop_used` event; hints and shuffles do, without the amount.
    if (type != GEnum::ItemType::Coin) UseItemCountAnalytice(type);
    return true;
}

void ItemManager::UseItemCountAnalytice(GEnum::ItemType type) {
    EventDic facts = LevelReport::CurrentLevel();
    facts.Set(GAnalyticKey::ParamItem, KindOf(type).name);
    AnalyticService::Instance().LogEvent(GAnalyticKey::prop_used, facts);
}

}  // namespace lantern
