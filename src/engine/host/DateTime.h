#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lantern {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    /// Saturates at ten thousand years, so that adding any span to any date cannot overflow.
    static constexpr TimeSpan FromSeconds(double seconds) {
        constexpr double limit = 10'000 * 366.0 * 86'400;
        const double bounded = seconds < limit ? (seconds > -limit ? seconds : -limit) : limit;
        return {static_cast<std::int64_t>(bounded * kTicksPerSecond + (bounded < 0 ? -0.5 : 0.5))};
    }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3'600); }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3'600; }
    constexpr double TotalDays() const { return TotalSeconds() / 86'400; }

    // The components of "1 day, 2 hours, 3 minutes and 4 seconds", each cut towards zero.
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a wall clock, with no time zone of its own: ticks since 0001-01-01 00:00, the earliest date.
struct DateTime {
    std::int64_t ticks = 0;

    static constexpr DateTime UnixEpoch() { return {719'162 * TimeSpan::kTicksPerDay}; }
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "2026-03-02T12:00:00", with or without a fraction of a second.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
    /// Midnight at the start of the same day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    /// The form that `Parse` reads back exactly.
    std::string ToString() const;
    /// With a strftime pattern in the C locale, to the second.
    std::string Format(const char* pattern) const;

    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    constexpr auto operator<=>(const DateTime&) const = default;
};

}  // namespace lantern
