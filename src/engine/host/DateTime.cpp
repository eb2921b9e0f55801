/*
 * Bridges ticks counted from the year 1 and the date library's time points, which count from 1970.
 * Calendar fields, parsing and formatting all pass through ToMoment or FromMoment, so the tick
 * stays the common unit and no fraction is lost between them.
 */
#include "engine/host/DateTime.h"

#include <chrono>
#include <sstream>

#include <date/date.h>

namespace lantern {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
using Moment = date::sys_time<Ticks>;

Moment ToMoment(DateTime time) {
    return Moment(Ticks((time - DateTime::UnixEpoch()).ticks));
}

DateTime FromMoment(Moment moment) {
    return DateTime::UnixEpoch() + TimeSpan{moment.time_since_epoch().count()};
}

date::year_month_day Calendar(DateTime time) {
    // Floor, not truncation, keeps times before 1970 on their own day: 1969-12-31 18:00 is -0.25
    // days, which truncation would turn into 1970-01-01.
    return date::floor<date::days>(ToMoment(time));
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const date::sys_days midnight = date::year(year) / month / day;
    // Hours, minutes and seconds are simply added, so hour 24 gives the next midnight.
    return FromMoment(midnight).AddSeconds(hour * 3'600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    Moment moment;
    date::from_stream(stream, "%FT%T", moment);
    // Text left over after the time, such as a "Z", makes the whole parse fail.
    if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
    return FromMoment(moment);
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

std::string DateTime::ToString() const {
    if (ticks % TimeSpan::kTicksPerSecond == 0) return Format("%FT%T");
    // The tick's precision gives seven decimals: half a second prints as ".5000000".
    return date::format(std::locale::classic(), "%FT%T", ToMoment(*this));
}

std::string DateTime::Format(const char* pattern) const {
    return date::format(std::locale::classic(), pattern, date::floor<std::chrono::seconds>(ToMoment(*this)));
}

}  // namespace lantern
