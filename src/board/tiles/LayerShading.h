#pragma once

#include "board/rules/BoardMap.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

class CellTile;

/// Lights the board from above: its highest layer is in full light, and each one below lies a step deeper in shade.
/// Tiles ease to their shade, so the board brightens as it is cleared. It is only a tint, and draws no more pixels.
void ShadeLayers(const BoardMap<Ref<CellTile>>& board);

}  // namespace lantern
