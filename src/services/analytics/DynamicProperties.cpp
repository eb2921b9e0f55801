// The super properties of `AnalyticService`.

#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"
#include "services/PlayerFacts.h"
#include "services/analytics/AnalyticService.h"
#include "services/remote/FirebaseService.h"

namespace lantern {

EventDic AnalyticService::TA_DynamicProperties::GetDynamicSuperProperties() {
    constexpr int kNone = -1;
    const PlayerFacts& facts = PlayerFacts::Instance();
    const auto league = StatusUtil::TrophyEnabled() ? facts.league() : std::nullopt;
    const auto collection = facts.collection();
    return {
        {"mj_level_version", StatusUtil::CurrentVersion()},
        {"mj_shuffle_num", StatusUtil::Shuffle()},
        {"mj_hint_num", StatusUtil::Hint()},
        {"mj_league_player_num", league ? league->index : kNone},
        {"mj_league_remainingtime", league ? static_cast<int>(league->timeLeft.TotalMinutes()) : kNone},
        {"mj_player_name", StatusUtil::PlayerName()},
        {"mj_level", StatusUtil::LevelComplete()},
        {"magic_on_day", collection ? GameConfig::EventCollectionDays - collection->timeLeft.Days() : kNone},
        {"magic_rank_num", collection ? collection->index : kNone},
        {"own_magic_num", static_cast<int>(StatusUtil::EventCollectSkins().size())},
        {"ab_test_name", FirebaseService::Instance().GetIntRemoteConfig(GFirebaseKey::ab_test_group_game_common)},
    };
}

}  // namespace lantern
