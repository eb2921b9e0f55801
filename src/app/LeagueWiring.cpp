/*
 * Connects the league to the launch and to the player facts: a new launch day clears the robot
 * data and raises the new-day flag, and the player's standing is looked up on request.
 */
#include "app/Wiring.h"
#include "core/lifecycle/LaunchHooks.h"
#include "events/league/TrophyManager.h"
#include "services/PlayerFacts.h"

namespace lantern {

void WireLeague() {
    LaunchHooks::Instance().NewLaunchDay.Add(Owner::Run(), [] {
        TrophyManager::Instance().CleanRobotData();
        TrophyManager::Instance().IsNewDay = true;
    });
    PlayerFacts::Instance().league = []() -> std::optional<PlayerFacts::Standing> {
        const TrophyManager::TrophyInfo* badge = TrophyManager::Instance().SelfTrophyInfo();
        // Without a badge there is no standing to report.
        if (!badge) return std::nullopt;
        return PlayerFacts::Standing{badge->TrophyIndex, badge->TrophyTime};
    };
}

}  // namespace lantern
