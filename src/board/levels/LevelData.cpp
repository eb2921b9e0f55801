/*
 * Copies a checked level message into records of its own; loading again replaces them with new
 * ones, and whoever still shares the old records keeps them unchanged.
 */
#include "board/levels/LevelData.h"

#include "board/levels/LevelCodec.h"

namespace lantern {

void LevelData::Load(int levelIndex, const LevelDataConfig& config) {
    Index = levelIndex;
    MaxSize = GetMaxSizeValue(config);
    TileDatas.clear();
    for (const LTCConfig& tile : config.tiledatas()) {
        const TileData data{.Index = tile.i(), .Value = tile.v(), .Pos = GetPValue(tile), .IsBack = tile.ib()};
        TileDatas.push_back(std::make_shared<TileData>(data));
    }
}

}  // namespace lantern
