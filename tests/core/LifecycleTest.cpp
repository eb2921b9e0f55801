// The services that follow the clock and the app's life: launches, timers and calendar days.

#include "core/GEvents.h"
#include "core/lifecycle/LaunchHooks.h"
#include "core/lifecycle/LaunchManager.h"
#include "core/lifecycle/MonoService.h"
#include "core/status/StatusUtil.h"
#include "core/timers/ActivityTimerManager.h"
#include "core/util/TimeTool.h"
#include "engine/host/Application.h"
#include "engine/host/Bus.h"
#include "engine/input/Input.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

void PassHours(double hours) {
    Clock::ShiftWallClock(TimeSpan::FromHours(hours));
}

class LaunchTest : public CoreTest {
protected:
    LaunchTest() { LaunchAfter(0); }
    ~LaunchTest() override { engine.reset(); }

    void LaunchAfter(double hours) {
        options.now = Clock::Now() + TimeSpan::FromHours(hours);
        Restart();
        LaunchHooks& hooks = LaunchHooks::Instance();
        hooks.NewLaunchDay.Add(Owner::Run(), Note("day"));
        hooks.FirstInstall.Add(Owner::Run(), Note("install"));
        hooks.BackPressed.Add(Owner::Run(), Note("back"));
        hooks.FocusGained.Add(Owner::Run(), Note("focus"));
        hooks.DeveloperLeaving.Add(Owner::Run(), Note("leaving"));
        hooks.MilestoneReached.Add(Owner::Run(), [this](std::string_view event) { Note(std::string(event))(); });
        Bus::Register<GEvent_Application_Pause>(Owner::Run(), Note("pause"));
        Launches().Init();
    }

    static LaunchManager& Launches() { return LaunchManager::Instance(); }
    Action Note(std::string word) {
        return [this, word] { _heard += (_heard.empty() ? "" : " ") + word; };
    }
    std::string Heard() { return std::exchange(_heard, ""); }

private:
    std::string _heard;
};

TEST_F(LaunchTest, LaunchDaysAre24HoursFromTheirFirstLaunch) {
    EXPECT_EQ(Heard(), "day install");
    EXPECT_EQ(StatusUtil::InstallDate(), Clock::Now());
    EXPECT_EQ(StatusUtil::InstallVersion(), Application::kVersion);
    EXPECT_TRUE(StatusUtil::IsNewPlayer());
    StatusUtil::SetTrophyTodayCompleteLevel(4);

    LaunchAfter(23);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(StatusUtil::IsNewPlayer());
    EXPECT_FALSE(StatusUtil::HaveDailyFirstVictory());

    LaunchAfter(2);
    EXPECT_EQ(Heard(), "day");
    EXPECT_EQ(StatusUtil::LaunchTime(), 3);
    EXPECT_EQ(StatusUtil::LaunchDay(), 2);
    EXPECT_EQ(StatusUtil::LaunchDate(), Clock::Now());
    EXPECT_EQ(StatusUtil::TrophyTodayCompleteLevel(), 0);
    EXPECT_TRUE(StatusUtil::HaveDailyFirstVictory());
}

TEST_F(LaunchTest, AnUpdateIsNotedForOneRun) {
    StatusUtil::SetCurrentVersion("0.9.0");
    LaunchAfter(1);
    EXPECT_TRUE(Launches().IsUpdateFromOldVersion);
    LaunchAfter(1);
    EXPECT_FALSE(Launches().IsUpdateFromOldVersion);
    EXPECT_EQ(StatusUtil::UpdateFromVersion(), "0.9.0");
}

TEST_F(LaunchTest, ActiveTimeCountsInMinutesAndReportsEachMilestoneOnceInTheFirstDays) {
    Heard();
    StatusUtil::SetUserActiveTime(2040);
    PassHours(59);
    Wait(119);
    EXPECT_EQ(StatusUtil::UserActiveTime(), 2100u);
    EXPECT_NEAR(MonoService::Instance().AdIntervalTimer, 1000 + 119, 1);
    Wait(2);
    EXPECT_EQ(Heard(), "p70_time_in_3days");

    StatusUtil::SetUserActiveTime(5000);
    PassHours(1);
    Wait(61);
    EXPECT_EQ(Heard(), "");
}

TEST_F(LaunchTest, TheStreakFollowsCalendarDays) {
    const auto streakAfter = [&](double hours) {
        PassHours(hours);
        Launches().TryGetDailyReward({}, /*ignoreLevel=*/true);
        return StatusUtil::ContinuousLaunchDay();
    };
    Launches().TryGetDailyReward(Note("no level won"));
    EXPECT_EQ(Heard(), "day install no level won");
    EXPECT_EQ(streakAfter(0), 1);
    EXPECT_EQ(streakAfter(11.9), 1);
    EXPECT_EQ(streakAfter(0.2), 2);
    EXPECT_EQ(streakAfter(47.8), 3);
    EXPECT_EQ(streakAfter(24.2), 1);
    EXPECT_EQ(StatusUtil::MaxContinuousLaunchDay(), 3);
}

TEST_F(LaunchTest, FocusCountsOnlyOnceTheGameIsEntered) {
    const auto leaveAndReturn = [&] {
        Heard();
        Application::Instance().SetFocused(false);
        Application::Instance().SetFocused(true);
        return Heard();
    };
    EXPECT_EQ(leaveAndReturn(), "");
    Launches().IsInited = true;
    EXPECT_EQ(leaveAndReturn(), "pause focus");
    TestManager::Instance().product = false;
    EXPECT_EQ(leaveAndReturn(), "pause leaving focus");

    Input::Instance().Back();
    Wait(0.1);
    Restart();
    EXPECT_EQ(Heard(), "back leaving");
}

using TimerTest = CoreTest;

TEST_F(TimerTest, EndsOncePerRunOfItsPeriod) {
    std::string calls;
    const auto note = [&](char letter) { return [&calls, letter](GameTimer&) { calls += letter; }; };
    ActivityTimerManager& timers = ActivityTimerManager::Instance();
    const GameTimer& timer =
        timers.GetGameTimer("race").InitTimer({}, true, TimeSpan::FromHours(1), note('S'), note('r'), note('E'));
    const auto isRunningAfter = [&](double hours) {
        PassHours(hours);
        return timers.GetAndCheckTimerEnabled("race");
    };
    timers.StartTimer("race");
    EXPECT_TRUE(isRunningAfter(0.5));
    EXPECT_FLOAT_EQ(timer.TimeProcess(), 0.5f);
    EXPECT_FALSE(isRunningAfter(0.5));
    EXPECT_FALSE(isRunningAfter(1));
    EXPECT_EQ(timer.TimeProcess(), 1);
    EXPECT_TRUE(isRunningAfter(-5));
    EXPECT_EQ(timer.TimeProcess(), 0);
    timers.EndTimer("race");
    timers.EndTimer("race");
    EXPECT_EQ(calls, "SrrErrEE");
}

TEST_F(TimerTest, ATimerResetByItsOwnCallbackIsEndedAndComplete) {
    GameTimer timer;
    timer.InitTimer(Clock::Now(), false, {}, {}, {}, [](GameTimer& ended) { ended.ResetTimer(); });
    EXPECT_EQ(timer.TimeProcess(), 1);
    timer.RefreshTimer();
    timer.RefreshTimer();
    EXPECT_TRUE(timer.TimerEndFlag());
    EXPECT_GT(timer.GetTimerSpan().Days(), 2025 * 365);
}

using TimeToolTest = CoreTest;

TEST_F(TimeToolTest, DaysAreLocalCalendarDays) {
    const struct {
        const char* start;
        double hours;
        int daysLater;
    } cases[] = {
        {"2026-03-02T00:00:00", 23.99, 0},
        {"2026-03-02T23:59:00", 0.04, 1},
        {"2026-12-31T23:59:00", 0.04, 1},
        {"2026-03-02T12:00:00", 48, 2},
        {"2026-03-02T12:00:00", -24, -1},
        {"2026-03-02T12:00:00", 365 * 24, 365},
        // The clocks go forward, so this day has 23 hours; and back, so that one has 25.
        {"2026-03-29T00:10:00", 23, 1},
        {"2026-10-25T00:10:00", 24.5, 0},
        {"2026-10-25T00:10:00", 25, 1},
    };
    options.timeZone = "Europe/Berlin";
    for (const auto& [start, hours, daysLater] : cases) {
        SCOPED_TRACE(fmt::format("{} and {} hours", start, hours));
        options.now = DateTime::Parse(start);
        Restart();
        const std::uint32_t before = TimeTool::GetUtcSecond();
        EXPECT_EQ(TimeTool::GetDatetimeFromUtcsecond(before), options.now);
        PassHours(hours);
        EXPECT_EQ(TimeTool::IsSameDay(*options.now, Clock::Now()), daysLater == 0);
        EXPECT_EQ(TimeTool::IsSecondDay(TimeTool::GetUtcSecond(), before), daysLater == 1);
    }
    EXPECT_EQ(TimeTool::GetDatetimeFromUtcsecond(0), DateTime::From(1970, 1, 1, 1));
}

TEST_F(TimeToolTest, DurationsCarryIntoTheirFirstField) {
    constexpr std::uint32_t kDuration = ((24 + 2) * 60 + 3) * 60 + 4;
    EXPECT_EQ(TimeTool::FormatDayHourMinute(kDuration), "01:02:03");
    EXPECT_EQ(TimeTool::FormatHourMinuteSecond(kDuration), "26:03:04");
}

}  // namespace
}  // namespace lantern
