#pragma once

// Gives a layout its values: deals that can be cleared are tried until one is as hard as the brief asks.

#include <vector>

#include "levels/Brief.h"
#include "levels/Layout.h"

namespace lantern::levels {

struct Level {
    Brief brief;
    Layout layout;
    /// One value group per tile of the layout.
    std::vector<int> values;
    std::vector<int> faceDownTiles;
    /// The random player's share of wins, in percent.
    int winShare = 0;
};

/// The result depends on nothing but the arguments. Throws when no deal meets the brief.
Level DealLevel(const Brief& brief, const Layout& layout);

}  // namespace lantern::levels
