// The part of ThemeManager that chooses a level's background, plates and faces.

#include <stdexcept>

#include "board/themes/Draw.h"
#include "board/themes/ThemeManager.h"
#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"

namespace lantern {
namespace {

/// Draws one of `count` skins that the current cycle has not used, and adds it to `used`. `turn` counts the draws
/// that came before: a player without a record joins the cycle where they would have been.
int DrawForCycle(IntSet& used, int count, int turn) {
    // With 5 skins and a turn of 7, 7 % 5 = 2 skins are marked as used before the real draw. The
    // remainder is below `count`, so each of these draws still has a candidate.
    if (used.empty()) {
        while (std::ssize(used) < turn % count) used.insert(DrawOne(IndexesOutside(used, count)));
    }
    // Once every skin is used a new cycle begins, and its first draw may repeat the last one of
    // the old cycle. Looking for what is left, rather than comparing sizes, keeps stored indexes
    // outside the range from ending a cycle early.
    if (IndexesOutside(used, count).empty()) used.clear();
    const int drawn = DrawOne(IndexesOutside(used, count));
    used.insert(drawn);
    return drawn;
}

// The group also serves as the turn, as one background is drawn per group. Storing it is what lets
// the choice stand for the group's other levels.
int DrawBackground(int group) {
    IntSet used = StatusUtil::RandomGameBgThemeIndexSet();
    const int background = DrawForCycle(used, GameConfig::BgThemeCount, group);
    StatusUtil::SetRandomGameBgThemeIndexSet(used);
    StatusUtil::SetCurrentGameBgThemeIndex(background);
    StatusUtil::SetIsSetRandomGameBgThemeIndex(true);
    StatusUtil::SetCurrentRandomGameBgThemeGroupIndex(group);
    return background;
}

int DrawPlates(int turn) {
    IntSet used = StatusUtil::RandomTileBGThemeIndexSet();
    const int skin = DrawForCycle(used, GameConfig::TileCardThemeSkinCount, turn);
    StatusUtil::SetRandomTileBGThemeIndexSet(used);
    StatusUtil::SetCurrentTileBGThemeIndex(skin);
    StatusUtil::SetIsSetRandomTileBGThemeIndex(true);
    return skin;
}

/// The ordinary faces that none of `values` fixes.
std::vector<int> FreeFaces(const std::vector<int>& values) {
    std::vector<int> faces;
    faces.reserve(std::size(GameConfig::NormalTiles));
    for (GEnum::TileValue face : GameConfig::NormalTiles) faces.push_back(static_cast<int>(face));
    // A face that is already fixed on the board must not also be given to a group. Values that are
    // no ordinary face remove nothing.
    for (int value : values) std::erase(faces, value);
    return faces;
}

int TakeFace(std::vector<int>& faces) {
    if (faces.empty()) throw std::out_of_range("the level has more groups of tiles than there are free faces");
    const int face = DrawOne(faces);
    // Taking the face out keeps two groups from sharing it.
    std::erase(faces, face);
    return face;
}

}  // namespace

int ThemeManager::GetRandomGameBgThemeIndex(int levelId) {
    const int current = StatusUtil::CurrentGameBgThemeIndex();
    if (levelId < GameConfig::RandomGameBgThemeStartLevel) return current;
    // With a start at level 6 and 10 levels to a group, level 17 gives 11 / 10 = 1, as do all
    // levels from 16 to 25.
    const int group = (levelId - GameConfig::RandomGameBgThemeStartLevel) / GameConfig::RandomGameBgThemeLevelCount;
    // A stored index outside the range is replaced by a new draw. One set by `UseTheme` or
    // `SetCurUsing` stands like a drawn one until the group changes.
    const bool stands = StatusUtil::IsSetRandomGameBgThemeIndex() && current >= 0 &&
                        current < GameConfig::BgThemeCount && StatusUtil::CurrentRandomGameBgThemeGroupIndex() == group;
    return stands ? current : DrawBackground(group);
}

int ThemeManager::GetRandomTileBackThemeSkinIndex(int levelId) {
    if (levelId < GameConfig::RandomTileBackThemeStartLevel) return 0;
    const int current = StatusUtil::CurrentTileBGThemeIndex();
    const bool stands =
        StatusUtil::IsSetRandomTileBGThemeIndex() && current >= 0 && current < GameConfig::TileCardThemeSkinCount;
    if (!stands) return DrawPlates(levelId - GameConfig::RandomTileBackThemeStartLevel);
    IntSet used = StatusUtil::RandomTileBGThemeIndexSet();
    // The plates in use may not be in the cycle's record; adding them keeps them from being drawn
    // again in this cycle. Nothing is stored when they were there already.
    if (used.insert(current).second) StatusUtil::SetRandomTileBGThemeIndexSet(used);
    return current;
}

TileFronts ThemeManager::GetRandomTileFrontList(const std::vector<int>& pairCount, int /*levelId*/,
                                                int tileBackThemeSkinIndex) {
    // The fixed faces of the whole deal are removed before the first group draws, so one that
    // comes late in the list is respected too.
    std::vector<int> freeFaces = FreeFaces(pairCount);
    std::map<int, int> faceOfGroup;
    TileFronts fronts;
    for (int value : pairCount) {
        // If the maximum were 40, the values 41, 7, 41, 42 would keep the 7, give both 41s one
        // drawn face and give 42 a different one.
        const bool isGroup = value > GameConfig::MaxCustomCellTileValue;
        if (isGroup && !faceOfGroup.contains(value)) faceOfGroup[value] = TakeFace(freeFaces);
        fronts.valueSprite.push_back(isGroup ? faceOfGroup[value] : value);
    }
    fronts.bgSprite.assign(pairCount.size(), GetTileFG(tileBackThemeSkinIndex));
    return fronts;
}

}  // namespace lantern
