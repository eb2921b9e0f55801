/*
 * Holds the keys that tie a pool's creation to its later use. `PoolManager` creates pools under
 * them, `ObjectPoolManager` looks them up, and `Pool` writes them into each object's mark so that
 * it can find its way back.
 */
#pragma once

namespace lantern {

/// The names under which `PoolManager` lends objects.
struct ObjectPoolName {
    // Some values end in `_POOL` and others do not, so pass the constant and do not build the text
    // from its name.
    static constexpr const char* CELL_BG_THEME_POOL = "CELL_BG_THEME";
    static constexpr const char* CELL_FLAG_POOL = "CELL_FLAG";
    static constexpr const char* CELL_FRONT_THEME_POOL = "CELL_FRONT_THEME";
    static constexpr const char* CELL_TILE_POOL = "CELL_TILE_POOL";
    static constexpr const char* CELL_TILE_SHADOW_POOL = "CELL_TILE_SHADOW_POOL";
    // This pool and the next are made only if the tutorial is not complete when
    // `PoolManager::Init` runs.
    static constexpr const char* CELL_TUTORIAL_HAND_POOL = "CELL_TUTORIAL_HAND_POOL";
    static constexpr const char* CELL_TUTORIAL_TOAST_POOL = "CELL_TUTORIAL_TOAST_POOL";
    static constexpr const char* COM_MAGIC_POOL = "COM_MAGIC";
    static constexpr const char* COM_OPERAT_TOAST_POOL = "COM_OPERAT_TOAST";
    static constexpr const char* EFX_COMBO_0_POOL = "EFX_COMBO_0";
    static constexpr const char* EFX_COMBO_1_POOL = "EFX_COMBO_1";
    static constexpr const char* EFX_COMBO_2_POOL = "EFX_COMBO_2";
    static constexpr const char* EFX_COMBO_3_POOL = "EFX_COMBO_3";
    static constexpr const char* EFX_COMBO_ANI_POOL = "EFX_COMBO_ANI";
    static constexpr const char* EFX_COMBO_SCORE_POOL = "EFX_COMBO_SCORE";
    static constexpr const char* EFX_HINT_POOL = "EFX_HINT";
    static constexpr const char* EFX_MAGIC_TRAIL_POOL = "EFX_MAGIC_TRAIL";
    static constexpr const char* EFX_MATCHING_0_POOL = "EFX_MATCHING_0";
    static constexpr const char* EFX_MATCHING_MAGIC_POOL = "EFX_MATCHING_MAGIC";
    static constexpr const char* EFX_SELECT_POOL = "EFX_SELECT";
    static constexpr const char* EFX_SHUFFLE_POOL = "EFX_SHUFFLE";
};

}  // namespace lantern
