/*
 * Supplies samples of the race panels before, during and after a race. Preparation goes through
 * the shared HustleManager and the stored scores, and the panel data returned afterwards says
 * little about the race itself. The samples of the final result are the exception, as they carry
 * the rank and its reward in their data.
 */
#include <algorithm>

#include "core/status/StatusUtil.h"
#include "drive/PanelSamples.h"
#include "events/profile/PanelPopFlag.h"
#include "events/race/HustleManager.h"
#include "events/race/PanelPopHustle.h"
#include "events/race/PanelPopHustleComplete.h"
#include "events/race/PanelPopRaceComplete.h"
#include "events/race/PanelPopRaceIntroduction.h"
#include "events/race/PanelPopRaceTip.h"
#include "events/race/RaceGates.h"

namespace lantern {

namespace {

void UnlockRace() {
    // Raises the highest level to the unlock level if it is lower, and otherwise leaves it alone.
    StatusUtil::SetHighestClassicLevelIndex(
        std::max(StatusUtil::HighestClassicLevelIndex(), GameConfig::HustleUnlockLevelIndex));
}

/// A race twenty minutes old, with the opponents at 71, 56, 53 and 28.
void RaceAt(int playerPoints) {
    UnlockRace();
    HustleManager& race = HustleManager::Instance();
    race.StartHustle();
    race.CheatAddTime(20);
    StatusUtil::SetrobotScore({{1, 53}, {2, 71}, {3, 28}, {4, 56}});
    StatusUtil::SetHustleScore(playerPoints);
    // Runs last, once the started race has been aged and its stored scores replaced with the fixed
    // ones.
    race.Init();
}

// `Data` appears only in the return type, so callers must name it.
template <class Data>
Data BeforeTheRace() {
    UnlockRace();
    return {};
}

template <class Data>
Data AfterTheRace() {
    // With no points the player is behind even the opponent with 28 when the race is completed.
    RaceAt(0);
    HustleManager::Instance().HustleComplete();
    return {};
}

PanelPopHustleData Board() {
    // 62 lies between 71 and 56, which makes the player second of five.
    RaceAt(62);
    return {.hideBtnBack = false};
}

// Against the fixed opponents, 49 and 35 both come fourth and 94 leads. Ten more points would take
// 49 to 59, past 53 and 56, while 35 would reach 45 and pass nobody.
auto WinAt(int playerPoints) {
    return [playerPoints] {
        RaceAt(playerPoints);
        return PanelPopHustleCompleteData{.PropDataArray = {{GEnum::Prop::Trophy, 10}}};
    };
}

// The rank counts from 0, so 0 is the winner and 3 is the sample named "lost".
auto Result(int rankIndex) {
    return [rankIndex] {
        return PanelPopRaceCompleteData{.RaceIndex = rankIndex, .GiftDic = HustleManager::RewardFor(rankIndex)};
    };
}

const PanelSamples kSamples{
    Sample<PanelPopRaceTip>(BeforeTheRace<PanelPopRaceTipData>),
    Sample<PanelPopRaceTip>(AfterTheRace<PanelPopRaceTipData>, "over"),
    Sample<PanelPopFlag>(),
    Sample<PanelPopRaceIntroduction>(),
    Sample<PanelPopHustle>(Board),
    Sample<PanelPopHustleComplete>(WinAt(49)),
    Sample<PanelPopHustleComplete>(WinAt(35), "stay"),
    Sample<PanelPopHustleComplete>(WinAt(94), "finish"),
    Sample<PanelPopRaceComplete>(Result(0)),
    Sample<PanelPopRaceComplete>(Result(1), "second"),
    Sample<PanelPopRaceComplete>(Result(2), "third"),
    Sample<PanelPopRaceComplete>(Result(3), "lost"),
    Sample<PanelPopHustleStart>(BeforeTheRace<PanelPopHustleStartData>),
    Sample<PanelPopHustleStart>(AfterTheRace<PanelPopHustleStartData>, "over"),
    Sample<PanelPopRace>(BeforeTheRace<PanelPopRaceData>),
};

}  // namespace

}  // namespace lantern
