#pragma once

#include <functional>

#include "core/timers/ITimeController.h"

namespace lantern {

/// A live event's period. It is never ticked: the end callback fires on the first refresh that finds the time up.
/// Timers last for the run, so their callbacks belong to managers that do too.
class GameTimer final : public ITimeController {
public:
    using Callback = std::function<void(GameTimer&)>;

    DateTime StartDate() const override { return _startDate; }
    void SetStartDate(DateTime startDate) override { _startDate = startDate; }
    bool TimerEndFlag() const override { return _timerEndFlag; }
    void SetTimerEndFlag(bool endFlag) override { _timerEndFlag = endFlag; }
    TimeSpan Duration() const override { return _duration; }
    void SetDuration(TimeSpan duration) override { _duration = duration; }
    float TimeProcess() const override;
    void SetTimeProcess(float process) override;

    void InitTimer(DateTime startDate, bool endFlag, TimeSpan HowLong) override;
    GameTimer& InitTimer(DateTime startDate, bool endFlag, TimeSpan HowLong, Callback startCall, Callback refreshCall,
                         Callback endCall);
    /// Any of the callbacks may be empty.
    GameTimer& InitListener(Callback startCall, Callback refreshCall, Callback endCall);

    void StartTimer() override;
    void RefreshTimer() override;
    TimeSpan GetTimerSpan() const override;
    void EndOfTimer() override;
    /// Makes the timer as new: ended, without a period and without callbacks.
    GameTimer& ResetTimer();

private:
    /// Takes a copy, because a callback may replace itself.
    void Call(Callback callback);

    Callback _refreshTimerCall;
    Callback _startTimerCall;
    Callback _endTimerCall;
    TimeSpan _duration;
    DateTime _startDate;
    bool _timerEndFlag = true;
};

}  // namespace lantern
