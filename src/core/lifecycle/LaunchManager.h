#pragma once

#include "core/DrovMonoSingleton.h"
#include "engine/host/DateTime.h"
#include "engine/host/Signal.h"

namespace lantern {

/// The game's record of its own runs: launches, launch days, versions, active time and the login streak. It also
/// passes on the back key and changes of focus, through `LaunchHooks`.
class LaunchManager : public DrovMonoSingleton<LaunchManager> {
public:
    /// Set when the launch screen enters the game. Changes of focus are ignored until then.
    bool IsInited = false;
    /// This launch runs another version than the last one did.
    bool IsUpdateFromOldVersion = false;

    void Init();
    /// Counts the launch. A launch day is 24 hours from its first launch, not a calendar day.
    void InitDate();
    /// Follows `InitDate`.
    void InitVersionInfo();

    /// Advances the login streak, once a calendar day. `callback` runs when there was nothing to record.
    void TryGetDailyReward(const Action& callback = {}, bool ignoreLevel = false);
    /// Clears the first-victory flag. `callback` runs when no such victory was due.
    void TryGetDailyFirstVictoryReward(const Action& callback = {});

    /// Whether today is one of the first `GameConfig::InstallTimeLimite` calendar days, counting the install day.
    static bool InstallDayIn3();
    /// When the app last lost focus in this run.
    DateTime LeaveDateTime() const { return _leaveDateTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    void CountActiveTime();
    void OnFocusChanged(bool focused);

    DateTime _leaveDateTime;
    /// Active seconds that are not counted yet.
    float _deltaTime = 0;
};

}  // namespace lantern
