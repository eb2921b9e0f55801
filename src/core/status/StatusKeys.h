#pragma once

/// Every value the game keeps of a player, as KEY(type, name, first-run default).
///
/// This list is part of the file format (docs/status-file.md). Saves of earlier versions are read with it, so a key's
/// name, type and default never change. A new line here gives the key its accessors and its place in the file. Files
/// of format 2 hold every key of this list; one added later is missing from them, so it needs a format of its own.
#define LANTERN_STATUS_KEYS(KEY)                                      \
    /* Launches, versions and active time */                          \
    KEY(bool, IsNewPlayer, true)                                      \
    KEY(int, LaunchTime, 0)                                           \
    KEY(int, LaunchDay, 0)                                            \
    KEY(DateTime, InstallDate, DateTime::From(1970, 1, 1))            \
    KEY(DateTime, LaunchDate, DateTime::From(1970, 1, 1))             \
    KEY(std::string, InstallVersion, "0.0.0")                         \
    KEY(std::string, CurrentVersion, "0.0.0")                         \
    KEY(std::string, UpdateFromVersion, "0.0.0")                      \
    KEY(int, ContinuousLaunchDay, 0)                                  \
    KEY(int, MaxContinuousLaunchDay, 0)                               \
    KEY(DateTime, LastGetDailyRewardDate, DateTime::From(1970, 1, 1)) \
    KEY(bool, HaveDailyFirstVictory, false)                           \
    KEY(std::uint32_t, UserActiveTime, 0)                             \
    KEY(bool, IsLogTotalActiveSecondP70, false)                       \
    KEY(bool, IsLogTotalActiveSecondP85, false)                       \
    /* The player's settings; language -1 follows the device */       \
    KEY(int, CurrentLanguage, -1)                                     \
    KEY(bool, MusicOn, true)                                          \
    KEY(bool, SoundOn, true)                                          \
    KEY(bool, VibrateOn, true)                                        \
    KEY(bool, HighLightOn, false)                                     \
    /* The level ladder; indexes count from 0 */                      \
    KEY(bool, IsCompleteTutorial, false)                              \
    KEY(int, LevelComplete, 0)                                        \
    KEY(int, CurrentClassicLevelIndex, 0)                             \
    KEY(int, HighestClassicLevelIndex, 0)                             \
    KEY(int, CurrentHiddenLevelIndex, 0)                              \
    KEY(int, HighestHiddenLevelIndex, 0)                              \
    KEY(int, CurrentTutorialLevelIndex, 0)                            \
    KEY(bool, IsEnterClassicLevel, false)                             \
    KEY(bool, IsFirstEnterClassicThirdLevel, true)                    \
    KEY(bool, IsFirstEnterClassicFourthLevel, true)                   \
    KEY(bool, IsFirstEnterClassicSixthLevel, true)                    \
    KEY(bool, IsLogTotalCompleteLevelP70, false)                      \
    KEY(bool, IsLogTotalCompleteLevelP85, false)                      \
    /* Inventory */                                                   \
    KEY(int, Coin, 0)                                                 \
    KEY(int, Shuffle, 3)                                              \
    KEY(int, Hint, 3)                                                 \
    /* Themes */                                                      \
    KEY(bool, IsSelectTileValueTheme, false)                          \
    KEY(int, CurrentUseTileValueThemeIndex, 0)                        \
    KEY(int, CurrentTileBGThemeIndex, 0)                              \
    KEY(IntSet, RandomTileBGThemeIndexSet, {})                        \
    KEY(bool, IsSetRandomTileBGThemeIndex, false)                     \
    KEY(int, CurrentGameBgThemeIndex, 0)                              \
    KEY(IntSet, RandomGameBgThemeIndexSet, {})                        \
    KEY(bool, IsSetRandomGameBgThemeIndex, false)                     \
    KEY(int, CurrentRandomGameBgThemeGroupIndex, -1)                  \
    KEY(bool, IsSetCurBgTheme, false)                                 \
    KEY(bool, IsSetCurTileFrontTheme, false)                          \
    KEY(IntSet, UnLockBgThemeIndexSet, {0})                           \
    KEY(IntSet, UnLockBallThemeIndexSet, {0})                         \
    /* Launch screen */                                               \
    KEY(std::string, IOSPushToken, "")                                \
    KEY(bool, PanelPopPrivacyShowed, false)                           \
    /* Backend and analytics */                                       \
    KEY(int, DataVersion, 1000)                                       \
    KEY(std::string, AccountToken, "")                                \
    KEY(std::string, AnalyticsDicStr, "")                             \
    KEY(bool, GetInstallReferrerInfo, false)                          \
    KEY(bool, CheckReadPhotoPermission, false)                        \
    KEY(std::string, AttributionNetWork, "Organic")                   \
    /* Ads */                                                         \
    KEY(bool, ATTAccept, false)                                       \
    KEY(bool, ATTShowed, false)                                       \
    KEY(bool, GDPRShowed, false)                                      \
    KEY(IntList, OpenAdConfigArray, IntList(6, 0))                    \
    KEY(bool, IsLogTotalAdRevenueP70, false)                          \
    KEY(bool, IsLogTotalAdRevenueP85, false)                          \
    /* Daily tasks, gifts and the profile */                          \
    KEY(int, curTaskIndex, 0)                                         \
    KEY(int, curTaskCfgId, 0)                                         \
    KEY(int, curTaskNum, -1)                                          \
    KEY(int, curTaskMatchCardId, 0)                                   \
    KEY(int, curTaskStartLevel, 0)                                    \
    KEY(bool, FirstDailyFirstVictory, true)                           \
    KEY(int, lt_lv_count, 0)                                          \
    KEY(std::string, UserInfoData, "{}")                              \
    KEY(std::string, PlayerName, "")                                  \
    /* Trophy league */                                               \
    KEY(int, trophyCompleteSorSplusCount, 0)                          \
    KEY(int, trophyCompleteAorBCount, 0)                              \
    KEY(DateTime, GameRuningDay, DateTime::From(1970, 1, 1))          \
    KEY(DateTime, TrophyStartTime, DateTime::From(2024, 1, 1))        \
    KEY(bool, TrophyDescShow, false)                                  \
    KEY(int, TrophyIndex, 1)                                          \
    KEY(bool, TrophyEnabled, false)                                   \
    KEY(bool, TorphyOn, false)                                        \
    KEY(int, Trophy, 0)                                               \
    KEY(int, TrophyCompleteLevel, 0)                                  \
    KEY(int, TrophyTodayCompleteLevel, 0)                             \
    KEY(int, HistoryHighestTrophy, 0)                                 \
    /* Daily race; maps are keyed by racer, and 0 is the player */    \
    KEY(int, HustleFlagId, -1)                                        \
    KEY(DateTime, HustleStartTime, DateTime::From(2024, 1, 1))        \
    KEY(DateTime, HustlePopTime, DateTime::From(1970, 1, 1))          \
    KEY(bool, HustleOn, false)                                        \
    KEY(int, HustleScore, 0)                                          \
    KEY(int, HustleLevel, 0)                                          \
    KEY(bool, IsTutorialHustle, false)                                \
    KEY(IntMap<int>, robotScore, {})                                  \
    KEY(IntMap<IntList>, robotScorePool, {})                          \
    KEY(IntMap<int>, robotLevel, {})                                  \
    KEY(IntMap<std::string>, robotName, {})                           \
    KEY(IntMap<int>, robotFlag, {})                                   \
    KEY(IntMap<DateTime>, HustleCompleteTime, {})                     \
    KEY(IntMap<int>, HustleFinishBatch, {})                           \
    KEY(std::string, cheatHustleConfig, "")                           \
    KEY(IntMap<DateTime>, robotTimer, {})                             \
    /* Collection event */                                            \
    KEY(bool, IsEventOn, false)                                       \
    KEY(DateTime, LastEventFinishTime, DateTime::From(1970, 1, 1))    \
    KEY(int, CurEventIdx, 0)                                          \
    KEY(DateTime, EventPanelShowTime, DateTime::From(1970, 1, 1))     \
    KEY(DateTime, EventStartTime, DateTime::From(1970, 1, 1))         \
    KEY(int, SelfPlayerScore, 0)                                      \
    KEY(int, SelfPlayerRankIdx, 0)                                    \
    KEY(int, RobotNameIdx, 0)                                         \
    KEY(int, EventLevelComplete, 0)                                   \
    KEY(IntList, EventCollectSkins, {})
