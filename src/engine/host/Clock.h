#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/host/DateTime.h"

namespace lantern {

/// Frame time, real time and the wall clock. Nothing else in the game asks the system what time it is.
class Clock {
public:
    /// With `start` (local time) the wall clock advances with the frames instead of following the system's.
    /// An empty `timeZone` is the system's.
    static void Configure(std::optional<DateTime> start, const std::string& timeZone);
    static void BeginFrame(double realSeconds);

    /// This frame's length in game time: scaled, and capped so that a stall does not skip whole animations.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Seconds of game time since the start.
    static double Time();
    /// Seconds since the start, as of this frame, whatever the time scale.
    static double RealTime();
    static std::int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);

    /// Local time.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);
    /// The zone's name, such as "Europe/Berlin".
    static std::string TimeZone();
    /// Moves only the wall clock, as a player changing the device's date does.
    static void ShiftWallClock(TimeSpan span);
};

}  // namespace lantern
