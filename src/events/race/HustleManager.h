#pragma once

#include <vector>

#include "core/DrovSingleton.h"
#include "core/config/GameConfig.h"
#include "engine/resources/Sprite.h"
#include "events/IGameActivityController.h"
#include "events/race/RaceStandings.h"

namespace lantern {

enum class HustleState {
    /// The player has not reached the race's level.
    Lock,
    /// A race can be started.
    NotOpen,
    Open,
    /// Today's race is over.
    Complete,
};

/// The daily race ("hustle") to 100 points against computer opponents. Nothing ticks: the opponents catch up with the
/// clock whenever the race is refreshed. Its hour is only for show; it ends when the player or three opponents finish.
class HustleManager : public DrovSingleton<HustleManager>, public IGameActivityController {
public:
    /// Takes up the stored race. Follows the tables and the profile.
    void Init();

    HustleState GetHustleState() const;
    bool IsInHustle() const;
    /// Whether the race's entry pop-up has yet to open today.
    bool IsHustleDailyPop() const;
    void SetHustDailyPop();
    /// Whether that pop-up should open by itself now.
    bool IsRaceTipDue() const { return GetHustleState() == HustleState::NotOpen && IsHustleDailyPop(); }
    /// What remains of the race's hour; negative once that has passed.
    static TimeSpan TimeLeft();
    /// Until midnight.
    static TimeSpan TimeToNextRace();

    void StartHustle();
    /// Lets the opponents catch up. With `playerComplete` they also answer the level that the player has just won.
    void RefreshHustle(bool playerComplete);
    /// Counts a level that the player has won, worth `score` points.
    void RefreshHustlePlayer(int score);
    /// Whether the race is decided. It stays open until `HustleComplete`.
    bool CheckHustleComplete() const;
    /// Ends a running race and, in the same write, pays the prize of a decided one: no quit can lose or repeat it.
    void HustleComplete();

    bool ActivityOpening() const override { return IsInHustle() && !CheckHustleComplete(); }
    bool ActivityEnded() const override { return CheckHustleComplete(); }

    /// The ranking as it stands now.
    Ranking GetHustleData() const;
    PlayerInfo GetPlayerData() const { return PlayerRow(GetHustleData()); }
    int GetCurrentFinishBatch(bool playerComplete) const { return Moment(playerComplete).FinishBatch(); }
    int GetHustleFinishBatch(int id) const { return _standings.FinishBatchOf(id); }
    static int GetHustleTypePriority(int id) { return id == kRacePlayerId ? 0 : 1; }

    /// The points of a level won with that grade.
    static int PointsFor(ComboGrade grade);
    /// The prize of a place, counted from 0; empty below the podium.
    static GameConfig::ItemCounts RewardFor(int rankIndex);
    /// The medal that stands for race points.
    static SpriteRef HustleSprite();

    /// For the developer panel: makes the race that much older.
    void CheatAddTime(int minutes);
    /// For the developer panel. There is nothing to do: the override is read when a race starts.
    void CheatRefreshCfg() {}

private:
    void OnHustleStart();
    void OnHustleRefresh();
    void ResetRace();
    static RaceMoment Moment(bool playerComplete);

    RaceStandings _standings;
    std::vector<OpponentPace> _paces;
    /// Carries `RefreshHustle`'s argument through the timer.
    bool _playerComplete = false;
};

}  // namespace lantern
