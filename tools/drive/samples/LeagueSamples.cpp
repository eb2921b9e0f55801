/*
 * Supplies samples of the trophy league's panels, with the player at a chosen place on a running
 * or finished day. LeagueAt does the work on the shared manager, timer and stored status; the
 * makers call it and then return the panel's data.
 */
#include <algorithm>

#include "core/status/StatusUtil.h"
#include "core/timers/GameTimer.h"
#include "drive/PanelSamples.h"
#include "events/league/PanelPopTrophy.h"
#include "events/league/PanelPopTrophyComplete.h"
#include "events/league/TrophyManager.h"

namespace lantern {

namespace {

enum class Day { Running, Over };

/// Wakes the league for this run, and puts the player level with whoever holds that place, counted from 1.
void LeagueAt(int place, Day day) {
    // Only ever raises the level index, so progress beyond the unlock level is kept.
    StatusUtil::SetCurrentClassicLevelIndex(
        std::max(StatusUtil::CurrentClassicLevelIndex(), GameConfig::TrophyUnlockLevelIndex));
    TrophyManager& league = TrophyManager::Instance();
    league.Init();
    TrophyManager::Timer().StartTimer();
    if (day == Day::Over) league.CheatTrophyDay();
    league.CheatCompleteTrophy("6");
    // Comes after the optional change of day, so the refresh already runs with it.
    TrophyManager::Timer().RefreshTimer();
    // Clears the player's points before the ranking is read, so that those left by an earlier
    // sample cannot affect which score is copied.
    league.CheatSetTrophy(0);
    league.CheatSetTrophy(league.GetTrophyRankingList().at(place - 1).Points());
}

PanelSample WinAt(int place, Day day, std::string_view variant) {
    const auto prepare = [=] {
        LeagueAt(place, day);
        return PanelPopTrophyCompleteData{.PropDataArray = {{GEnum::Prop::Trophy, 12}}};
    };
    return Sample<PanelPopTrophyComplete>(prepare, variant);
}

PanelSample RanksAt(int place, Day day, std::string_view variant) {
    const auto prepare = [=] {
        LeagueAt(place, day);
        return PanelPopTrophyData{};
    };
    return Sample<PanelPopTrophy>(prepare, variant, UILevel::Panel);
}

// Each place needs an entry in the ranking list; the lowest place used is 48, which reads index
// 47.
const PanelSamples kSamples{
    WinAt(11, Day::Running, {}),       WinAt(2, Day::Running, "top"),  WinAt(5, Day::Over, "over"),
    WinAt(48, Day::Running, "bottom"), RanksAt(10, Day::Running, {}),  RanksAt(1, Day::Over, "first"),
    RanksAt(7, Day::Over, "gift"),     RanksAt(30, Day::Over, "lost"),
};

}  // namespace

}  // namespace lantern
