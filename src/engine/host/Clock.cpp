/*
 * Holds one clock state per run, which BeginFrame advances and the other methods read. Frame times
 * therefore stay the same throughout a frame. The wall clock is kept in UTC, taken from the system
 * or from a simulated start plus real time, and turned into local time through the configured
 * zone.
 */
#include "engine/host/Clock.h"

#include <algorithm>
#include <chrono>

#include <date/tz.h>

#include "engine/host/Logger.h"
#include "engine/host/RunInstance.h"

namespace lantern {

namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct ClockState {
    float unscaledDelta = 0;
    float delta = 0;
    float scale = 1;
    double time = 0;
    double realTime = 0;
    std::int64_t frame = 0;
    std::optional<DateTime> simulatedUtcStart;
    TimeSpan shift;
    const date::time_zone* zone = nullptr;  // none is UTC
};

ClockState& State() {
    return RunInstance<ClockState>();
}

// An empty name asks for the system's zone. A failed lookup is logged and falls back to null,
// which the conversions read as UTC.
const date::time_zone* FindZone(const std::string& name) {
    if (name == "UTC") return nullptr;
    try {
        return name.empty() ? date::current_zone() : date::locate_zone(name);
    } catch (const std::exception& error) {
        Logger::Warning("[Clock] Using UTC: {}", error.what());
        return nullptr;
    }
}

std::chrono::seconds SinceEpoch(DateTime time) {
    return std::chrono::seconds((time - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond);
}

DateTime SystemUtc() {
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, hence the division.
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count() / 100};
}

}  // namespace

void Clock::Configure(std::optional<DateTime> start, const std::string& timeZone) {
    // The zone must be set first, because ToUtc reads it to convert the local start.
    State().zone = FindZone(timeZone);
    if (start) State().simulatedUtcStart = ToUtc(*start);
}

void Clock::BeginFrame(double realSeconds) {
    ClockState& state = State();
    // Only game time is capped. After a stall of 2 s at scale 0.5, unscaledDelta is about 0.333,
    // delta about 0.167, and realTime still gains the full 2.
    state.unscaledDelta = static_cast<float>(std::min(realSeconds, kLongestFrame));
    state.delta = state.unscaledDelta * state.scale;
    state.time += state.delta;
    state.realTime += realSeconds;
    ++state.frame;
}

float Clock::DeltaTime() {
    return State().delta;
}

float Clock::UnscaledDeltaTime() {
    return State().unscaledDelta;
}

double Clock::Time() {
    return State().time;
}

double Clock::RealTime() {
    return State().realTime;
}

std::int64_t Clock::FrameCount() {
    return State().frame;
}

float Clock::TimeScale() {
    return State().scale;
}

void Clock::SetTimeScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    State().scale = std::max(scale, 0.0f);
}

DateTime Clock::Now() {
    return ToLocal(UtcNow());
}

DateTime Clock::UtcNow() {
    const ClockState& state = State();
    // A simulated clock stands still within a frame, while the system's may move between two
    // calls. The shift applies to both.
    return (state.simulatedUtcStart ? state.simulatedUtcStart->AddSeconds(state.realTime) : SystemUtc()) + state.shift;
}

DateTime Clock::ToLocal(DateTime utc) {
    if (!State().zone) return utc;
    const auto offset = State().zone->get_info(date::sys_seconds(SinceEpoch(utc))).offset;
    return utc.AddSeconds(static_cast<double>(offset.count()));
}

DateTime Clock::ToUtc(DateTime local) {
    if (!State().zone) return local;
    // An hour that a daylight-saving change skips or repeats reads with the offset from before the change.
    const auto offset = State().zone->get_info(date::local_seconds(SinceEpoch(local))).first.offset;
    // The offset is local minus UTC, so it is subtracted here: at an offset of 3,600 s, 12:00
    // local is 11:00 UTC.
    return local.AddSeconds(-static_cast<double>(offset.count()));
}

std::string Clock::TimeZone() {
    return State().zone ? State().zone->name() : "UTC";
}

void Clock::ShiftWallClock(TimeSpan span) {
    // Shifts add up over repeated calls.
    State().shift = State().shift + span;
}

}  // namespace lantern
