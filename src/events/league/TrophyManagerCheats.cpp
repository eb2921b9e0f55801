// The league's operations for developers.

#include <algorithm>

#include "core/GEvents.h"
#include "core/status/StatusUtil.h"
#include "core/timers/GameTimer.h"
#include "core/util/StringUtil.h"
#include "engine/host/Bus.h"
#include "events/league/TrophyManager.h"

namespace lantern {

void TrophyManager::CheatSetTrophy(int trophies) {
    StatusUtil::SetTrophy(trophies);
    RefreshTrophyRankingList(/*updateScore=*/false);
}

void TrophyManager::CheatSixHour() {
    _startDate = _startDate - TimeSpan::FromHours(6);
}

void TrophyManager::CheatTrophyDay() {
    // The start moves first, because the opponents are scored for the day that LeagueDay counts
    // from it.
    MoveStartBack(TimeSpan::FromDays(1));
    CleanRobotData();
    UpdateTrophyRanking(/*updateScore=*/true);
}

void TrophyManager::CheatTrophyQuickEnd() {
    // A 24-hour league that has just begun keeps 2 minutes.
    MoveStartBack(TimeSpan::FromDays(1) - TimeSpan::FromMinutes(2));
}

void TrophyManager::MoveStartBack(TimeSpan span) {
    // The start is held here, in the timer and in the save. All three move by one span, or the
    // next Init would bring back the old date.
    _startDate = _startDate - span;
    Timer().SetStartDate(Timer().StartDate() - span);
    StatusUtil::SetTrophyStartTime(StatusUtil::TrophyStartTime() - span);
}

void TrophyManager::CheatTrophy(std::string_view trophies) {
    StatusUtil::SetTrophy(StatusUtil::Trophy() + StringUtil::ParseInt(trophies).value_or(0));
}

void TrophyManager::CheatTrophyIndex() {
    StatusUtil::SetTrophyIndex(std::clamp(StatusUtil::TrophyIndex() + 1, 1, kTopTier));
    Bus::Send<GEvent_Trophy_Start>();
}

void TrophyManager::CheatCompleteTrophy(std::string_view levels) {
    // The text "3" counts three levels and 30 trophies, with a scoring round for the opponents
    // after each; text that is no number counts none.
    for (int left = StringUtil::ParseInt(levels).value_or(0); left > 0; --left) {
        CountLevel(10);
        RefreshTrophyRankingList(/*updateScore=*/true);
    }
}

}  // namespace lantern
