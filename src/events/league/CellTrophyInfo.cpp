/*
 * Fills the league badge with the player's place and the time left.
 */
#include "events/league/CellTrophyInfo.h"

#include "events/league/TrophyManager.h"
#include "events/ranking/RankingScreen.h"

namespace lantern {

LANTERN_COMPONENT(CellTrophyInfo);

void CellTrophyInfo::Init(int rankState) {
    const TrophyManager& league = TrophyManager::Instance();
    // Without trophy info the time left is zero, which also hides BtnPoint below.
    const TimeSpan timeLeft = league.SelfTrophyInfo() ? league.SelfTrophyInfo()->TrophyTime : TimeSpan();
    _rankState = rankState;
    _rankIndex = league.GetPlayerRankIndex();
    RankingScreen::ShowTimeLeft(*TextTime, timeLeft);
    // The last second counts as over: 0.5 s left hides the button.
    BtnPoint->Object().SetActive(timeLeft >= TimeSpan::FromSeconds(1));
}

}  // namespace lantern
