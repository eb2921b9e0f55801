#include "core/lifecycle/MonoService.h"

#include "engine/motion/Timer.h"

namespace lantern {

void MonoService::Start() {
    // As if the last ad were long ago, so that the interval never holds back a run's first.
    AdIntervalTimer = 1000;
    const auto count = [this] { ++AdIntervalTimer; };
    count();
    Every(this, 1, count);
}

}  // namespace lantern
