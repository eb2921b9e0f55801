/*
 * Writes a text report on the tile backs, the background and the tile faces in use. Each section
 * is a string built from the theme manager and the saved status, and the first two end with the
 * state of their rotation. Nothing is changed, and the text is put together once, on opening.
 */
#include "screens/developer/PanelPopThemeCheat.h"

#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"
#include "screens/themes/PanelPopTheme.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopThemeCheat);

namespace {

using enum GEnum::Prop;

/// A rotation of `length` levels that begins at `startLevel`. `pass` counts from 0, and is negative before the first.
std::string CycleLines(int startLevel, int length, int position, int pass) {
    // A rotation of 10 levels that starts at level 21 covers 41 to 50 when `pass` is 2, and is
    // shown as round 3.
    const int first = startLevel + length * pass;
    const std::string levels =
        length <= 0 || pass < 0 ? "未进入随机循环" : fmt::format("{}-{}", first, first + length - 1);
    return fmt::format("当前循环轮次：第 {} 轮\n本次循环位置：第 {}/{} 个\n本次循环关卡：{}\n", pass < 0 ? 0 : pass + 1,
                       position, length, levels);
}

std::string NameInUse(GEnum::Prop kind, std::string_view keyPrefix) {
    const int id = ThemeManager::Instance().GetCurUsing(kind);
    // Only a name key is needed, so a temporary theme is filled with the prefix and the id, as in
    // "theme_bg_item_3", and looked up the way the theme screen does. A key that does not resolve
    // gives an empty name.
    const ThemeData theme{.Id = id, .PropType = kind, .Name = fmt::format("{}{}", keyPrefix, id)};
    return PanelPopTheme::GetThemeName(theme).Resolve().value_or("");
}

// Ids count from 0 and the shown number from 1: id 3 of 12 reads "4/12 (id:3)".
std::string NumberInUse(GEnum::Prop kind) {
    const int id = ThemeManager::Instance().GetCurUsing(kind);
    return fmt::format("{}/{} (id:{})", id + 1, ThemeManager::Instance().ThemeTotalCount(kind), id);
}

std::string TileBackLines() {
    constexpr int kStart = GameConfig::RandomTileBackThemeStartLevel;
    constexpr int kCount = GameConfig::TileCardThemeSkinCount;
    const int id = ThemeManager::Instance().GetCurUsing(TileBGTheme);
    // The level after the last completed one, measured from the rotation's first level, which
    // itself gives 0.
    const int levelsIn = StatusUtil::LevelComplete() + 1 - kStart;
    // Before the start `levelsIn` is negative, and its remainder would be too. Position 0 and pass
    // -1 are passed on instead, which `CycleLines` reports as not yet in a rotation.
    const bool rotating = StatusUtil::IsSetRandomTileBGThemeIndex() && levelsIn >= 0;
    // If `kCount` were 8, a `levelsIn` of 19 would give position 4 (19 % 8 + 1) and pass 2 (19 /
    // 8), shown as round 3.
    return fmt::format("【麻将皮肤】\n当前麻将皮肤：第 {}/{} 套 (id:{})\n", id + 1, kCount, id) +
           CycleLines(kStart, kCount, rotating ? levelsIn % kCount + 1 : 0, rotating ? levelsIn / kCount : -1);
}

// Unlike the tile backs, this rotation is not worked out from the level: the position is the size
// of the saved index set, and the pass is the saved group index.
std::string BackgroundLines() {
    return fmt::format("【壁纸】\n当前壁纸：{}\n壁纸序号：{}\n", NameInUse(BgTheme, "theme_bg_item_"),
                       NumberInUse(BgTheme)) +
           CycleLines(GameConfig::RandomGameBgThemeStartLevel, GameConfig::RandomGameBgThemeLevelCount,
                      static_cast<int>(StatusUtil::RandomGameBgThemeIndexSet().size()),
                      StatusUtil::CurrentRandomGameBgThemeGroupIndex());
}

// Faces have no rotation lines, only the name and number in use.
std::string FaceLines() {
    return fmt::format("【麻将牌值皮肤】\n当前牌值皮肤：{}\n牌值皮肤序号：{}\n",
                       NameInUse(TileValueTheme, "theme_front_item_"), NumberInUse(TileValueTheme));
}

}  // namespace

void PanelPopThemeCheat::OnOpen() {
    WireClose();
    TextContent->LocalizationText(fmt::format("{}\n{}\n{}", TileBackLines(), BackgroundLines(), FaceLines()));
}

}  // namespace lantern
