#pragma once

#include <optional>
#include <string_view>

#include "core/DrovSingleton.h"
#include "core/config/GameConfig.h"
#include "core/database/DbRows.h"
#include "engine/resources/Sprite.h"
#include "events/IGameActivityController.h"
#include "events/league/LeagueOpponents.h"
#include "events/ranking/PlayerInfo.h"

namespace lantern {

class GameTimer;

/// The trophy league: one day against 49 computer opponents. It is dormant, because start-up does not call `Init`:
/// the league's timer has no handlers, so no ranking is ever built.
class TrophyManager : public DrovSingleton<TrophyManager>, public IGameActivityController {
public:
    using PlayerInfo = lantern::PlayerInfo;
    using TrophyProp = lantern::TrophyProp;
    using PlayerDbData = lantern::PlayerDbData;

    /// The player's badge.
    struct TrophyInfo {
        /// The time left at the last refresh; negative once the day is over.
        TimeSpan TrophyTime;
        /// The tier, from 1.
        int TrophyIndex = 1;
        SpriteRef TrophySprite;
    };

    /// What a place wins when the day is over.
    struct Gift {
        GameConfig::ItemCounts items;
        /// The size of its box; -1 without a gift.
        int boxIndex = -1;
    };

    static constexpr const char* Tag = "TrophyManager";
    static constexpr int MAX_RACER_COUNT = 49;
    /// How many places, from the top, rise a tier, and how many at least keep theirs.
    static constexpr int RankUpIndex = 10;
    static constexpr int RankKeepIndex = 25;

    /// Set by start-up on a new launch day, for `Init`.
    bool IsNewDay = false;

    /// Takes up the stored league. Follows the tables, the database and the profile.
    void Init();
    /// At each entry to the game: starts the first league once the player has come far enough.
    void CheckTrophyRace();
    /// Counts a won level. The opponents stand still.
    void GameComplete(int trophies);
    /// Gives each row its place and rewards. With `updateScore` each opponent first has a chance to win a level.
    void RefreshTrophyRankingList(bool updateScore);
    /// Refreshes the timer, which ends a league whose day is over. No time is left while the league is dormant.
    TimeSpan RefreshTimeLeft();
    void CleanRobotData() { _opponents.Clear(); }
    void CheckAndCleanTrophyCount();
    void ThrophyChange() {}

    /// Empty until it is first built; each refresh sorts it in place.
    const Ranking& GetTrophyRankingList() const { return _ranking; }
    const Ranking& TrophyRankingList() const { return _ranking; }
    /// Null until there is a ranking. Good until the next refresh.
    const PlayerInfo* SelfPlayerInfo() const;
    /// Null while the league is dormant.
    const TrophyInfo* SelfTrophyInfo() const { return _badge ? &*_badge : nullptr; }
    DateTime StartDate() const { return _startDate; }
    bool TimerEndFlag() const { return _timerEndFlag; }
    TimeSpan GetTimerSpan() const { return GetNowDateTime() - _startDate; }
    static DateTime GetNowDateTime();
    static GameTimer& Timer();

    /// Both tell whether the league's timer has run out.
    bool ActivityOpening() const override { return ActivityEnded(); }
    bool ActivityEnded() const override;

    /// Whether the player has earned the league but has not been let in yet.
    bool CheckTrophyEnabledState() const;
    int GetPlayerRankIndex() const;
    /// 1 when the player's place rises a tier, -1 when it drops one, else 0.
    int UserCanRankUp() const;
    /// The places that the player must gain to rise. For one who needs none, it counts all rows outside the top.
    int GetTrophyLevelUpCount() const;
    /// The reward section, 1 to 6, of a place counted from 0.
    static int GetSectionIndex(int improve, int decline, int index);
    /// The gift of a place counted from 0.
    static Gift GiftFor(int rankIndex);

    // For developers. The texts are numbers as they were typed.
    void InitCheat() {}
    void CheatSelfTrophyRanking() {}
    void CheatSetTrophy(int trophies);
    void CheatSixHour();
    void CheatTrophyDay();
    void CheatTrophyEnd() { CheatTrophyDay(); }
    void CheatTrophyQuickEnd();
    void CheatTrophy(std::string_view trophies);
    void CheatTrophyIndex();
    void CheatCompleteTrophy(std::string_view levels);

private:
    static constexpr int kPlayerId = -1;
    static constexpr int kTopTier = 6;

    void OnTrophyStart();
    void OnTrophyRefresh();
    void OnTrophyEnd();
    void NoteEndOfDay();
    void CountLevel(int trophies);
    void RefreshBadge();
    void UpdateTrophyRanking(bool updateScore);
    int LeagueDay() const;
    void MoveStartBack(TimeSpan span);

    LeagueOpponents _opponents;
    Ranking _ranking;
    std::optional<TrophyInfo> _badge;
    DateTime _startDate;
    bool _timerEndFlag = false;
};

}  // namespace lantern
