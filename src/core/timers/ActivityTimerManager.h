#pragma once

#include <map>
#include <string>

#include "core/DrovSingleton.h"
#include "core/timers/GameTimer.h"

namespace lantern {

/// Keeps the live events' timers by name. A timer is made when it is first named and stays in place for the run.
class ActivityTimerManager : public DrovSingleton<ActivityTimerManager> {
public:
    GameTimer& GetGameTimer(const std::string& name) { return _totalGameTimerDic[name]; }
    GameTimer& StartTimer(const std::string& name) { return Apply(name, &GameTimer::StartTimer); }
    GameTimer& RefreshTimer(const std::string& name) { return Apply(name, &GameTimer::RefreshTimer); }
    GameTimer& EndTimer(const std::string& name) { return Apply(name, &GameTimer::EndOfTimer); }
    GameTimer& ResetTimer(const std::string& name) { return GetGameTimer(name).ResetTimer(); }
    /// Refreshes the timer and tells whether it is running.
    bool GetAndCheckTimerEnabled(const std::string& name) { return !RefreshTimer(name).TimerEndFlag(); }

private:
    GameTimer& Apply(const std::string& name, void (GameTimer::*operation)()) {
        GameTimer& timer = GetGameTimer(name);
        (timer.*operation)();
        return timer;
    }

    std::map<std::string, GameTimer> _totalGameTimerDic;
};

}  // namespace lantern
