#pragma once

#include "core/DrovMonoSingleton.h"

namespace lantern {

/// Counts seconds for the ad pacing. It lasts for the run, so it also owns delays that must outlive whoever asks.
class MonoService : public DrovMonoSingleton<MonoService> {
public:
    /// Seconds since the last interstitial; the ad pacing sets it back to 0.
    int AdIntervalTimer = 0;

protected:
    void Start() override;
};

}  // namespace lantern
