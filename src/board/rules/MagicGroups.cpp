/*
 * Turns whole value groups magic until enough tiles have changed. Groups are found and counted in
 * the untouched input, while the replacing happens in a copy.
 */
#include "board/rules/MagicGroups.h"

#include <algorithm>

#include "board/rules/TileValues.h"

namespace lantern {
namespace {

constexpr int kWantedMagicTiles = 12;
constexpr int kLargeGroupSize = 4;

std::vector<int> GroupsInTurningOrder(std::span<const int> values, const Chance& chance) {
    std::vector<int> small;
    std::vector<int> large;
    for (const int value : values) {
        if (!IsValueGroup(value)) continue;
        std::vector<int>& groups = std::ranges::count(values, value) < kLargeGroupSize ? small : large;
        // A group comes up once for each of its tiles; listing it twice would count its tiles
        // twice towards the quota.
        if (std::ranges::find(groups, value) == groups.end()) groups.push_back(value);
    }
    ShuffleInPlace(small, chance);
    small.insert(small.end(), large.begin(), large.end());
    return small;
}

}  // namespace

std::vector<int> WithMagicTiles(std::span<const int> values, int levelIndex, const Chance& chance) {
    std::vector<int> result(values.begin(), values.end());
    if (levelIndex < kFirstMagicLevelIndex) return result;
    std::ptrdiff_t turned = 0;
    for (const int group : GroupsInTurningOrder(values, chance)) {
        turned += std::ranges::count(values, group);
        std::ranges::replace(result, group, kMagicFace);
        // Checked after a whole group has turned, so none is split: groups of 2, 2, 4 and 8 turn
        // 16 tiles.
        if (turned >= kWantedMagicTiles) break;
    }
    return result;
}

}  // namespace lantern
