#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/DrovSingleton.h"
#include "core/config/GEnum.h"
#include "core/database/DbRows.h"
#include "engine/motion/Task.h"
#include "engine/resources/Sprite.h"
#include "events/IGameActivityController.h"
#include "events/collection/EventRobots.h"

namespace lantern {

class UIController;

/// A magic-tile skin, the prize of one event.
struct EvSkinData {
    int Id = 0;
    /// May be empty.
    SpriteRef FrontSprite;
};

/// The collection event: for seven days the player and 99 robots are ranked by score, and a place in the top ten wins a
/// magic-tile skin. It is dormant: its state is always `Closed`, nothing starts its timer, and it names no current
/// skin. All that follows a start works.
class EventCollectionManger : public DrovSingleton<EventCollectionManger>, public IGameActivityController {
public:
    /// One row of the ranking. Rows with the same id are equal.
    struct PlayerInfo {
        /// The player is 0; robots count from 1.
        int Id = 0;
        /// Counted from 1; 0 until the row has been ranked.
        int RankIdx = 0;
        std::string Name;
        int Score = 0;
        int FlagId = -1;

        /// Negative when this row comes first: the higher score, then the lower id.
        int CompareTo(const PlayerInfo& other) const;
        bool operator==(const PlayerInfo& other) const { return Id == other.Id; }
    };
    using RobotDbData = lantern::RobotDbData;

    /// The last rank that wins the prize.
    static constexpr int kLastPrizeRank = 10;
    static constexpr const char* MahjongSkinSmallFormat = "img_magictiles{0}_small";
    static constexpr const char* MahjongSkinBigFormat = "img_magictiles{0}_big";

    /// Switches the event off and sets up its robots and its timer. Follows the tables and the database.
    void Init();
    /// Rebuilds the ranking of a running event from the database.
    void LoadStoredEvent();

    EventState GetEventState() const { return EventState::Closed; }
    /// Whether the screens show the event in that state.
    static bool IsRunning(EventState state) { return state == EventState::Open || state == EventState::WaitClose; }
    bool ActivityOpening() const override { return !ActivityEnded(); }
    bool ActivityEnded() const override;
    void RefreshEventTimer();
    /// Zero once the timer has ended; negative when the time is up but the timer has not been refreshed.
    TimeSpan GetEventTimeLeft() const;
    /// "2d 5h" or "5h 7m".
    std::string GetEventTimeLeftString() const;

    /// A level is won, with that many magic tiles. They do not count while the event is dormant.
    void GameComplete(int /*addScore*/) { RefreshEventTimer(); }
    /// The rank that the report of a win carries.
    int GetSelfRankIdx() const { return -1; }

    /// The player's row, with the present name and flag.
    PlayerInfo& SelfInfo();
    /// In rank order since the last `UpdateRankIdx`; empty before an event has started.
    const std::vector<PlayerInfo*>& GetAllPlayer() const { return _eventTotalPlayers; }
    bool IsTopTen();
    void UpdateRankIdx();
    /// Credits the robots with the time since the ranking was last shown and, if asked, with their answer to a level.
    void UpdateRobotsScore(bool isLevelComplete, bool refreshRank);
    /// Ranks the player by the stored score.
    void GameCompleteUpdateRanks();
    void SaveRobotScoreToDb() const;
    /// Awards the prize, if it is won, and moves on to the next event.
    void EndEvent();

    /// The prize of an event. The table of events starts over after its last row; 0 when it has no such row.
    static int SkinIdOf(int eventIdx);
    const std::optional<EvSkinData>& GetCurEvSkinData();
    const std::optional<EvSkinData>& GetCurBigEvSkinData();
    SpriteRef GetSmallSkinSprite(int /*skinId*/) const { return {}; }
    SpriteRef GetBigSkinSprite(int /*skinId*/) const { return {}; }
    /// The skins won, newest first and without pictures.
    const std::vector<EvSkinData>& GetObtainEvSkinDatas();
    /// The current skin as last looked up; forgotten when an event starts or ends.
    std::optional<EvSkinData> curCacheEvSkinData;
    std::optional<EvSkinData> curBigCacheEvSkinData;

    // The moments at which the screens let the event show a pop-up. While it is dormant it has none to show.

    void CheckNewEvent(UIController* /*controller*/) {}
    Task CheckNewEventAsync(UIController* /*controller*/) { return {}; }
    Task CheckEvenStateAsync(UIController* controller);
    Task EventCompleteProduceAsync(UIController* /*controller*/) { return {}; }

    // For the developer panel.

    void CheatSetEventStartDate(DateTime date);
    void CheatSetEventEndDate(DateTime date);
    void CheatSetEventScore(int score);

private:
    void LoadRobotsConfig();
    void OnEventStart();
    void DrawRobots();
    void RankEveryone();
    size_t PlaceInLevelCycle() const;
    void AwardSkin(int eventIdx);
    void ReportEnd(int eventIdx);
    void ForgetCurrentSkin();
    std::optional<EvSkinData> GetCacheCurEvSkinData() const { return std::nullopt; }
    std::optional<EvSkinData> GetCacheBigCurEvSkinData() const { return std::nullopt; }

    std::map<int, EventRobotConfig> _robotsConfig;
    std::vector<PlayerInfo> _robotPlayers;
    std::optional<PlayerInfo> _selfInfo;
    /// Points into the two above, so `RankEveryone` follows every change in the number of robots.
    std::vector<PlayerInfo*> _eventTotalPlayers;
    std::optional<std::vector<EvSkinData>> _cacheEvSkinDatas;
};

}  // namespace lantern
