#pragma once

#include "engine/host/DateTime.h"

namespace lantern {

/// A period on the wall clock that can be started, looked at and ended.
class ITimeController {
public:
    virtual ~ITimeController() = default;

    virtual DateTime StartDate() const = 0;
    virtual void SetStartDate(DateTime startDate) = 0;
    /// True when the timer has ended or was never started.
    virtual bool TimerEndFlag() const = 0;
    virtual void SetTimerEndFlag(bool endFlag) = 0;
    virtual TimeSpan Duration() const = 0;
    virtual void SetDuration(TimeSpan duration) = 0;
    /// The part of the period that has passed, 0 to 1. It follows from the clock: setting it only logs a warning.
    virtual float TimeProcess() const = 0;
    virtual void SetTimeProcess(float process) = 0;

    /// Takes up a stored period.
    virtual void InitTimer(DateTime startDate, bool endFlag, TimeSpan HowLong) = 0;
    /// Starts the period now.
    virtual void StartTimer() = 0;
    /// Works out from the clock whether the timer is running.
    virtual void RefreshTimer() = 0;
    /// The time since the start; negative while the start lies ahead.
    virtual TimeSpan GetTimerSpan() const = 0;
    /// Ends the timer and reports it, even if it had ended before.
    virtual void EndOfTimer() = 0;
};

}  // namespace lantern
