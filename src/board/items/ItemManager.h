#pragma once

#include <map>
#include <string_view>

#include "core/DrovSingleton.h"
#include "core/config/GEnum.h"

namespace lantern {

/// The one place where coins, hints and shuffles are granted and spent, reported and announced. The counts themselves
/// live in the status store; the other kinds of item have none.
class ItemManager : public DrovSingleton<ItemManager> {
public:
    /// A stored count with `count` added, which may be negative: held at 0 and at the largest int instead of
    /// overflowing. Every grant of coins, hints or shuffles goes through it.
    static int SumOf(int stored, int count);

    int GetItemCount(GEnum::ItemType type) const;
    /// `way` tells analytics where the grant came from. The coin counter is not refreshed.
    void AddItemCount(GEnum::ItemType type, int count, std::string_view way);
    void AddItemCount(const std::map<GEnum::ItemType, int>& items, std::string_view way);
    /// False, and nothing changes, when the player has fewer.
    bool UseItemCount(GEnum::ItemType type, int count);
    void UseItemCountAnalytice(GEnum::ItemType type);
};

}  // namespace lantern
