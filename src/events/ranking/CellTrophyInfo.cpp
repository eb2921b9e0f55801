/*
 * Keeps the rank state and index, shows the time left, and hides the button when less than a
 * second remains.
 */
#include "events/ranking/CellTrophyInfo.h"

#include "events/ranking/RankingScreen.h"

namespace lantern {

LANTERN_COMPONENT(CellTrophyInfo);

void CellTrophyInfo::Init(int rankState, int rankIndex, TimeSpan timeLeft) {
    _rankState = rankState;
    _rankIndex = rankIndex;
    RankingScreen::ShowTimeLeft(*TextTime, timeLeft);
    BtnPoint->Object().SetActive(timeLeft >= TimeSpan::FromSeconds(1));
}

}  // namespace lantern
