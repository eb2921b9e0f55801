/*
 * Converts between seconds counted from the Unix epoch and local date times, and writes dates and
 * durations as text. Both directions measure from `LocalEpoch`, so the local offset added to a
 * count is the one taken away again.
 */
#include "core/util/TimeTool.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/host/Clock.h"

namespace lantern {
namespace {

DateTime LocalEpoch() {
    return Clock::ToLocal(DateTime::UnixEpoch());
}

}  // namespace

std::uint32_t TimeTool::GetUtcSecond() {
    return GetUtcSecond(Clock::Now());
}

std::uint32_t TimeTool::GetUtcSecond(DateTime local) {
    const std::int64_t seconds = (local - LocalEpoch()).ticks / TimeSpan::kTicksPerSecond;
    // Clamped while still 64 bits wide: a time before the epoch gives 0, where the cast alone
    // would give a huge count.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(seconds, 0, UINT32_MAX));
}

DateTime TimeTool::GetDatetimeFromUtcsecond(double seconds) {
    return LocalEpoch().AddSeconds(seconds);
}

bool TimeTool::IsSecondDay(std::uint32_t a, std::uint32_t b) {
    // True when `a` falls on the calendar day after `b`: 23:59 and then 00:01 counts, though only
    // two minutes apart.
    return IsSameDay(GetDatetimeFromUtcsecond(b).AddDays(1), GetDatetimeFromUtcsecond(a));
}

std::string TimeTool::FormatDayHourMinute(std::uint32_t seconds) {
    return fmt::format("{:02}:{}", seconds / DAY_SECOND, FormatHourMinute(seconds % DAY_SECOND));
}

std::string TimeTool::FormatHourMinute(std::uint32_t seconds) {
    // Two digits are the least, not the most, so 100 hours are written as 100:00.
    return fmt::format("{:02}:{:02}", seconds / HOUR_SECOND, seconds % HOUR_SECOND / MINUTE_SECOND);
}

std::string TimeTool::FormatHourMinuteSecond(std::uint32_t seconds) {
    return fmt::format("{:02}:{}", seconds / HOUR_SECOND, FormatMinuteSecond(seconds % HOUR_SECOND));
}

std::string TimeTool::FormatMinuteSecond(std::uint32_t seconds) {
    return fmt::format("{:02}:{:02}", seconds / MINUTE_SECOND, seconds % MINUTE_SECOND);
}

std::string TimeTool::FormatDate(std::uint32_t utcSecond) {
    return GetDatetimeFromUtcsecond(utcSecond).Format("%Y-%m-%d");
}

std::string TimeTool::FormatToday() {
    return FormatDate(GetUtcSecond());
}

std::string TimeTool::FormatMonth(DateTime time) {
    return time.Format("%Y-%m");
}

}  // namespace lantern
