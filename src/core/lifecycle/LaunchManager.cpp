/*
 * Keeps the launch count, the launch days, the version history and the active time in
 * `StatusUtil`, and tells the layers above through `LaunchHooks`. `Init` runs `InitDate` before
 * `InitVersionInfo`, because the second recognises a first launch by the count that the first has
 * just raised. After that, `Update` adds up frame time and looks at the milestones after each full
 * step of active time. Changes of focus arrive by a subscription made in `Awake`.
 */
#include "core/lifecycle/LaunchManager.h"

#include <algorithm>

#include "core/GEvents.h"
#include "core/config/GameConfig.h"
#include "core/config/TestManager.h"
#include "core/lifecycle/LaunchHooks.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Application.h"
#include "engine/host/Bus.h"
#include "engine/host/Clock.h"
#include "engine/input/Input.h"

namespace lantern {
namespace {

/// Each step rewrites the status file, so they are long.
constexpr unsigned kActiveStepSeconds = 60;

// Subtracts dates without their time of day: from 23:50 to 00:10 the next day is 1 here, while the
// elapsed time in `InitDate` would still give 0.
int CalendarDaysSince(DateTime time) {
    return (Clock::Now().Date() - time.Date()).Days();
}

// True only when the signal went out. The caller sets its flag on true alone, so a player who is
// still short of the time is tested again at the next step.
bool ReportMilestone(std::string_view event, unsigned seconds) {
    if (!LaunchManager::InstallDayIn3() || StatusUtil::UserActiveTime() < seconds) return false;
    LaunchHooks::Instance().MilestoneReached.Emit(event);
    return true;
}

void CheckMilestones() {
    if (!StatusUtil::IsLogTotalActiveSecondP70() &&
        ReportMilestone("p70_time_in_3days", GameConfig::TotalActiveSecondP70)) {
        StatusUtil::SetIsLogTotalActiveSecondP70(true);
    }
    if (!StatusUtil::IsLogTotalActiveSecondP85() &&
        ReportMilestone("p85_time_in_3days", GameConfig::TotalActiveSecondP85)) {
        StatusUtil::SetIsLogTotalActiveSecondP85(true);
    }
}

void NoteLeaving() {
    if (!TestManager::Instance().product) LaunchHooks::Instance().DeveloperLeaving.Emit();
}

}  // namespace

void LaunchManager::Awake() {
    DrovMonoSingleton::Awake();
    Application::Instance().FocusChanged.Add(this, [this](bool focused) { OnFocusChanged(focused); });
    Application::Instance().Quitting.Add(this, NoteLeaving);
}

void LaunchManager::Init() {
    InitDate();
    InitVersionInfo();
}

void LaunchManager::InitDate() {
    StatusUtil::SetLaunchTime(StatusUtil::LaunchTime() + 1);
    // `LaunchDate` moves only when this test passes. After a launch day that began at 20:00, a
    // launch at 19:00 the next day still belongs to it, and one at 21:00 opens a new one.
    if ((Clock::Now() - StatusUtil::LaunchDate()).Days() < 1) return;
    StatusUtil::SetLaunchDay(StatusUtil::LaunchDay() + 1);
    StatusUtil::SetTrophyTodayCompleteLevel(0);
    LaunchHooks::Instance().NewLaunchDay.Emit();
    if (StatusUtil::LaunchDay() > 1) StatusUtil::SetHaveDailyFirstVictory(true);
    StatusUtil::SetLaunchDate(Clock::Now());
}

void LaunchManager::InitVersionInfo() {
    const std::string version(Application::kVersion);
    const bool isFirstLaunch = StatusUtil::LaunchTime() == 1;
    if (isFirstLaunch) {
        StatusUtil::SetInstallVersion(version);
        LaunchHooks::Instance().FirstInstall.Emit();
        StatusUtil::SetInstallDate(Clock::Now());
    }
    StatusUtil::SetIsNewPlayer(isFirstLaunch);
    // The stored version is still that of the last launch here. It has to be compared and copied
    // before `SetCurrentVersion` overwrites it below.
    if (!isFirstLaunch && StatusUtil::CurrentVersion() != version) {
        StatusUtil::SetUpdateFromVersion(StatusUtil::CurrentVersion());
        IsUpdateFromOldVersion = true;
    }
    StatusUtil::SetCurrentVersion(version);
}

void LaunchManager::TryGetDailyReward(const Action& callback, bool ignoreLevel) {
    const int days = CalendarDaysSince(StatusUtil::LastGetDailyRewardDate());
    if ((StatusUtil::LevelComplete() > 0 || ignoreLevel) && days > 0) {
        // With a streak of 4, a reward last taken yesterday gives 5, and one taken three days ago
        // gives 1. A second call on the same day has `days` at 0 and only runs the callback.
        const int streak = days == 1 ? StatusUtil::ContinuousLaunchDay() + 1 : 1;
        StatusUtil::SetContinuousLaunchDay(streak);
        StatusUtil::SetMaxContinuousLaunchDay(std::max(StatusUtil::MaxContinuousLaunchDay(), streak));
        StatusUtil::SetLastGetDailyRewardDate(Clock::Now().Date());
    } else if (callback) {
        callback();
    }
}

void LaunchManager::TryGetDailyFirstVictoryReward(const Action& callback) {
    // Read before the flag is cleared below, since the answer decides whether the callback runs.
    const bool wasDue = StatusUtil::HighestClassicLevelIndex() > 0 && StatusUtil::HaveDailyFirstVictory();
    StatusUtil::SetHaveDailyFirstVictory(false);
    if (!wasDue && callback) callback();
}

bool LaunchManager::InstallDayIn3() {
    // The install day itself counts as 0, so a limit of 3 would let days 0, 1 and 2 pass.
    return CalendarDaysSince(StatusUtil::InstallDate()) < GameConfig::InstallTimeLimite;
}

void LaunchManager::Update() {
    CountActiveTime();
    if (Input::Instance().BackPressed()) LaunchHooks::Instance().BackPressed.Emit();
}

void LaunchManager::CountActiveTime() {
    _deltaTime += Clock::DeltaTime();
    if (_deltaTime < kActiveStepSeconds) return;
    _deltaTime = 0;
    StatusUtil::SetUserActiveTime(StatusUtil::UserActiveTime() + kActiveStepSeconds);
    CheckMilestones();
}

void LaunchManager::OnFocusChanged(bool focused) {
    if (!IsInited) return;
    if (focused) return LaunchHooks::Instance().FocusGained.Emit();
    // Stored before the pause event is sent, so that a handler asking for `LeaveDateTime` gets
    // this departure and not the one before.
    _leaveDateTime = Clock::Now();
    Bus::Send<GEvent_Application_Pause>();
    NoteLeaving();
}

}  // namespace lantern
