#pragma once

#include <cstdint>
#include <string>

#include "engine/host/DateTime.h"

namespace lantern {

/// Calendar days and second counts, both on the local clock. A count starts at 1970-01-01 00:00 UTC as that clock
/// showed it, so it turns back into the same local time whatever daylight saving has done since.
struct TimeTool {
    static constexpr int DAY_HOUR = 24;
    static constexpr int DAY_MINUTE = 1440;
    static constexpr int DAY_SECOND = 86400;
    static constexpr int HOUR_MINUTE = 60;
    static constexpr int HOUR_SECOND = 3600;
    static constexpr int MINUTE_SECOND = 60;

    static std::uint32_t GetUtcSecond();
    /// A time outside the range of the count gives its nearer end.
    static std::uint32_t GetUtcSecond(DateTime local);
    static DateTime GetDatetimeFromUtcsecond(double seconds);

    static bool IsSameDay(DateTime a, DateTime b) { return a.Date() == b.Date(); }
    /// Whether `a` falls on the calendar day after that of `b`.
    static bool IsSecondDay(std::uint32_t a, std::uint32_t b);

    /// Durations such as "01:02:03". The first field takes all that is too large for the others.
    static std::string FormatDayHourMinute(std::uint32_t seconds);
    static std::string FormatHourMinute(std::uint32_t seconds);
    static std::string FormatHourMinuteSecond(std::uint32_t seconds);
    static std::string FormatMinuteSecond(std::uint32_t seconds);

    /// "2026-03-02"
    static std::string FormatDate(std::uint32_t utcSecond);
    static std::string FormatToday();
    /// "2026-03"
    static std::string FormatMonth(DateTime time);
};

}  // namespace lantern
