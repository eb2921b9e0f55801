/*
 * Works out a timer's state on demand from its start, its duration and the clock. The end flag
 * remembers that the end was already reported. `InitTimer` takes up a period without calling back,
 * while `StartTimer` moves only the start, so the duration has to be set separately.
 */
#include "core/timers/GameTimer.h"

#include <algorithm>

#include "engine/host/Clock.h"
#include "engine/host/Logger.h"

namespace lantern {

float GameTimer::TimeProcess() const {
    // No period counts as complete, and the division below never meets a zero.
    if (_duration <= TimeSpan()) return 1;
    return static_cast<float>(std::clamp(GetTimerSpan().TotalSeconds() / _duration.TotalSeconds(), 0.0, 1.0));
}

void GameTimer::SetTimeProcess(float /*process*/) {
    Logger::Warning("Your Cant Set The GameTimer Process Value");
}

void GameTimer::InitTimer(DateTime startDate, bool endFlag, TimeSpan HowLong) {
    _startDate = startDate;
    _timerEndFlag = endFlag;
    _duration = HowLong;
}

GameTimer& GameTimer::InitTimer(DateTime startDate, bool endFlag, TimeSpan HowLong, Callback startCall,
                                Callback refreshCall, Callback endCall) {
    InitTimer(startDate, endFlag, HowLong);
    return InitListener(std::move(startCall), std::move(refreshCall), std::move(endCall));
}

GameTimer& GameTimer::InitListener(Callback startCall, Callback refreshCall, Callback endCall) {
    _startTimerCall = std::move(startCall);
    _refreshTimerCall = std::move(refreshCall);
    _endTimerCall = std::move(endCall);
    return *this;
}

void GameTimer::StartTimer() {
    _startDate = Clock::Now();
    _timerEndFlag = false;
    Call(_startTimerCall);
}

void GameTimer::RefreshTimer() {
    // Runs before the check, so a start or duration that the callback sets already counts.
    Call(_refreshTimerCall);
    if (GetTimerSpan() < _duration) {
        // Time left overrides the flag: ended at 10 of 60 minutes, the timer runs again after a
        // refresh.
        _timerEndFlag = false;
    } else if (!_timerEndFlag) {
        EndOfTimer();
    }
}

TimeSpan GameTimer::GetTimerSpan() const {
    return Clock::Now() - _startDate;
}

void GameTimer::EndOfTimer() {
    // Set first, so that a refresh from inside the callback does not end the timer again.
    _timerEndFlag = true;
    Call(_endTimerCall);
}

GameTimer& GameTimer::ResetTimer() {
    return *this = GameTimer();
}

void GameTimer::Call(Callback callback) {
    if (callback) callback(*this);
}

}  // namespace lantern
