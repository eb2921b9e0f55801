#pragma once

// How a prize is shown, in the gift box and in the race's result: a chest, and a row of cells that rises from it.

#include <utility>
#include <vector>

#include "core/config/GameConfig.h"
#include "engine/motion/Task.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

class Image;

/// Items with their counts, in the order of their cells.
using GiftItems = std::vector<std::pair<GEnum::ItemType, int>>;

struct GiftShow {
    /// The words for a place on the podium or below it, counted from 0.
    static TextData PlaceLine(int rankIndex);
    /// Gives the three pieces the pictures of that chest, from 1, the plainest, to 4.
    static void DressChest(int chest, Image& base, Image& glow, Image& top);
    /// Replaces the row's cells.
    static void FillRow(SceneObject& row, const GiftItems& items);
    /// Shows the row with a hop; then its cells sparkle.
    static Task RaiseRow(Owner owner, Ref<SceneObject> row);
    /// Shrinks the cells away. With `doubled` their counts first double.
    static Task DismissRow(Owner owner, Ref<SceneObject> row, bool doubled);
};

}  // namespace lantern
