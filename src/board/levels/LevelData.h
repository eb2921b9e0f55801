#pragma once

// A level in memory, as the board controller and the tiles work on it.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "board/rules/TilePos.h"
#include "engine/resources/Sprite.h"

namespace mahjong::pb {
class LevelDataConfig;
}

namespace lantern {

/// One tile of a level. The deal fills in the `Show` fields.
struct TileData {
    /// Tells the tile from the others of its level.
    int Index = 0;
    /// A face or a value group as loaded; always a face after the deal.
    int Value = 0;
    TilePos Pos;
    SpriteRef ShowValueSprite;
    int ShowValueSpriteIndex = 0;
    SpriteRef ShowBGSprite;
    int ShowThemeSkinIndex = 0;
    /// The tile lies face down until it is turned.
    bool IsBack = false;
};

/// One object per level started. Its type is the level's mode, which selects the level source and the controller.
class LevelData {
public:
    virtual ~LevelData() = default;

    /// Takes the tiles and the extent from a level file's message. `levelIndex` is the index that was asked for: the
    /// number inside the file says nothing about where on the ladder it is played.
    void Load(int levelIndex, const mahjong::pb::LevelDataConfig& config);

    int Index = 0;
    /// In file order as loaded, in deal order afterwards. The tile views share the records.
    std::vector<std::shared_ptr<TileData>> TileDatas;
    /// Width and height in half tiles, then the number of layers.
    glm::vec3 MaxSize{0};
    /// One tile's size on screen; zero until the board is fitted.
    Vec2 TileSize{0};
};

class ClassicLevelData final : public LevelData {};
class HiddenLevelData final : public LevelData {};
class TutorialLevelData final : public LevelData {};

}  // namespace lantern
