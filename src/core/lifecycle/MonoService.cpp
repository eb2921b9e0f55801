#include "core/lifecycle/MonoService.h"

#include "engine/host/Clock.h"

namespace lantern {

void MonoService::Start() {
    // As if the last ad were long ago, so that the interval never holds back a run's first.
    AdIntervalTimer = 1000;
    _nextTick = Clock::Time();
}

void MonoService::Update() {
    for (; _nextTick <= Clock::Time(); _nextTick += 1) ++AdIntervalTimer;
}

}  // namespace lantern
