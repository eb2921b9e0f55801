#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "core/config/GEnum.h"
#include "engine/host/DateTime.h"
#include "engine/render/Color.h"
#include "engine/scene/Geometry.h"

namespace lantern {

/// The game's tuning, paths and addresses. Nothing here changes during a run.
struct GameConfig {
    using ItemCounts = std::map<GEnum::ItemType, int>;

    /// Fixes the paths and the addresses, which are empty until then. Needs `TestManager`.
    static void Init();

    // Data folders. Their users make them.
    static constexpr const char* Project_Name = "MainGame";
    static constexpr const char* SqliteDataName = "BaseProject.db";
    /// Ends in a slash; the other four do not.
    static const std::string& BaseDataPath();
    static const std::string& ImageCachePath();
    static const std::string& ImageDownloadPath();
    static const std::string& DBPath();
    static const std::string& LevelPath();

    // Addresses and keys, from the settings. One that is not set is empty.
    static const std::string& URL_KELPORT_PRODUCT_ROOT();
    static const std::string& FEEDBACK_URL();
    static const std::string& URL_Store();
    static const std::string& URL_Privacy();
    static const std::string& URL_Terms();
    static const std::string& MD5_Key();
    static const std::string& EncryptKeyWord();

    // Screen
    static constexpr Vec2 DesignScreenSize{1080, 2160};
    static constexpr float PadScale = 1.5f;

    // Board, in its own units
    static constexpr float TileLayoutRootXEdge = 4;
    static constexpr float TileLayoutRootYEdge = 4;
    static constexpr float SelectOffsetPosRate = 5;
    static constexpr Vec2 SpaceOffsetPosRate{-13, 12};
    static constexpr float TileLayoutXSpaceRate = 27;
    static constexpr float TileLayoutYSpaceRate = 28;
    static constexpr float TileLayoutWidth = 180;
    static constexpr float TileLayoutLength = 220;
    static constexpr float TileShadowLayoutWidth = 245;
    static constexpr float TileShadowLayoutHeight = 283;
    static constexpr float MaxTileLayoutWidth = 300;
    static constexpr float MaxTileLayoutLength = 400;
    static constexpr float TileColliderScale = 0.7f;
    static constexpr int MaxTutorialLevelIndex = 0;
    /// Values above it name groups of tiles, to which the deal gives faces.
    static constexpr int MaxCustomCellTileValue = 999;
    static constexpr int MagicTileStartLevelIndex = 3;
    /// The faces a deal draws from, `OneCharacter` to `Taurus`.
    static const std::array<GEnum::TileValue, 46> NormalTiles;
    static constexpr int ShortVibrate = 1;
    static constexpr int LongVibrate = 15;

    // Themes. The names are formats for `StringUtil::Format`.
    static constexpr int RandomTileBackThemeStartLevel = 6;
    static constexpr int RandomGameBgThemeStartLevel = 6;
    static constexpr int RandomGameBgThemeLevelCount = 10;
    static constexpr int ThemePrice = 500;
    static constexpr int BgThemeCount = 5;
    static constexpr int TileFrontThemeCount = 2;
    static constexpr int TileCardThemeSkinCount = 38;
    static constexpr const char* BgThemeName = "img_bg_{0}";
    static constexpr const char* BgThemePreloadName = "img_bg_small_{0}";
    static constexpr const char* TileFrontThemeName = "img_front_{0}_{1}";
    static constexpr const char* TileFrontSpecialThemeName = "img_front_special_{0}";
    static constexpr const char* TileFrontThemePreloadName = "img_front_small_{0}";
    static constexpr const char* TileBackThemeName = "img_back_{0}";
    static const std::array<Color, BgThemeCount> GameBgParticleColors;
    static const std::array<Color, BgThemeCount> GameBgDotParticleColors;

    // Combos: the first step's score, the rise with each further step, and the most a step can give
    static constexpr int ComboDefaultScore = 120;
    static constexpr int ComboStepScore = 20;
    static constexpr int ComboMaxScore = 300;

    // Rating and feedback
    static constexpr int FeedbackCharacterLimit = 800;
    static constexpr int FeedbackImgLimit = 3;
    /// Of each picture's file: 5 MB of 1024 × 1024 bytes.
    static constexpr std::size_t FeedbackImgByteLimit = std::size_t{5} << 20;

    /// The panels over which no banner shows.
    static constexpr std::array<std::string_view, 2> BannerExceptionPanelList{"PanelPreload", "PanelPopPersonalize"};

    // Daily tasks and gifts
    static constexpr int DailyTaskStartLevel = 6;
    static constexpr std::array DailyTaskLoopArr{TaskLevel::L, TaskLevel::L};
    static constexpr int DailyFirstVictoryCoinCount = 400;
    static constexpr int AllowNotificationAward = 300;
    /// The one value that does change: the developer panel toggles it.
    static bool CheatGiftBox();
    static void SetCheatGiftBox(bool on);

    // Daily race
    static constexpr const char* HustleTimerName = "hustle";
    static constexpr int HustleHourCount = 1;
    static constexpr TimeSpan HustleTotalTime = TimeSpan::FromHours(HustleHourCount);
    static constexpr int HustleUnlockLevelIndex = 6;
    static constexpr int HustleDefaultFlagIndex = 1;
    static constexpr int LocalAreaRobotFlagWeight = 30;
    /// Points for a won level; a grade that is not listed earns none.
    static const std::map<ComboGrade, int> HustleGradeReward;
    /// By rank, counted from 0.
    static const std::map<int, ItemCounts> HustleReward;

    // Trophy league
    static constexpr const char* TrophyTimerName = "trophy";
    static constexpr int TrophyDayCount = 1;
    static constexpr TimeSpan TrophyTotalTime = TimeSpan::FromDays(TrophyDayCount);
    static constexpr int TrophyUnlockLevelIndex = 8;
    static const std::map<ComboGrade, int> TrophyGradeReward;
    /// By the last place, counted from 1, that earns the prize.
    static const std::map<int, ItemCounts> TrophyReward;
    /// One row for each band of opponents. A range is {first id, last id}; the league's day picks other columns.
    template <class Row>
    using TrophyBands = std::array<Row, 9>;
    static const TrophyBands<std::array<int, 2>> TrophyInitRange;
    static const TrophyBands<std::array<int, 2>> TrophyInitCount;
    static const TrophyBands<int> TrophyInitMaxCount;
    static const TrophyBands<std::array<int, 2>> TrophyGrowRange;
    static const TrophyBands<std::array<float, 5>> TrophyGrowProbability;

    // Collection event
    static constexpr const char* EventTimerName = "EventCollection";
    static constexpr int EventCollectionDays = 7;
    static constexpr TimeSpan EventTotalTime = TimeSpan::FromDays(EventCollectionDays);
    static constexpr int EventCollectionRobotCnt = 99;
    static constexpr int EventUnlockLv = 9;
    static constexpr int TotalEventCnt = 5;
    static constexpr int EventDistanceHours = 12;

    // Milestones that are reported when reached within `InstallTimeLimite` calendar days, the install day included
    static constexpr int InstallTimeLimite = 3;
    static constexpr unsigned TotalActiveSecondP70 = 2100;
    static constexpr unsigned TotalActiveSecondP85 = 4680;
    static constexpr int TotalCompleteLevelP70 = 14;
    static constexpr int TotalCompleteLevelP85 = 23;
    static constexpr double TotalAdRevenueP70 = 0.37;
    static constexpr double TotalAdRevenueP85 = 0.95;
};

}  // namespace lantern
