/*
 * Turns Unix times, calendar dates and text into ticks of the local clock and back. Unix moments
 * pass through `EpochMilliseconds`, which brings in the UTC offset, while `Parse` and the calendar
 * getters read ticks as local time and never touch it. `Now` and `FromUnixSeconds` both end in
 * `FromUnixMilliseconds`, whose clamp keeps them within the supported years.
 */
#include "foundation/util/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/base/time.h"

namespace modara {
namespace {

namespace chrono = std::chrono;

/// From the start of year 1 to the start of 1970, and to the start of year 10000.
constexpr int64_t kDaysToUnixEpoch = 719'162;
constexpr int64_t kDaysInAll = 3'652'059;
constexpr int64_t kMillisecondsPerDay = DateTime::kTicksPerDay / DateTime::kTicksPerMillisecond;

/// The local clock's reading at the Unix epoch.
int64_t EpochMilliseconds() {
  // The offset comes in seconds and doesn't depend on the moment being converted, so a round trip
  // agrees only while it stays the same.
  return kDaysToUnixEpoch * kMillisecondsPerDay + int64_t{Time::UtcOffset()} * 1000;
}

// `sys_days` counts from 1970, so day 719'162 since year 1 becomes its day 0, 1970-01-01.
chrono::year_month_day CivilDate(DateTime time) {
  return chrono::sys_days(chrono::days(time.ticks / DateTime::kTicksPerDay - kDaysToUnixEpoch));
}

}  // namespace

DateTime DateTime::Now() {
  return FromUnixMilliseconds(static_cast<int64_t>(Time::Calendar() * 1000));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  const int64_t epoch = EpochMilliseconds();
  const int64_t last = kDaysInAll * kMillisecondsPerDay - 1;
  // Clamping before the addition keeps the sum from overflowing: the lowest result is tick 0, the
  // highest the last millisecond of year 9999.
  return {(epoch + std::clamp(milliseconds, -epoch, last - epoch)) * kTicksPerMillisecond};
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // Limited first, since the multiplication could overflow.
  return FromUnixMilliseconds(std::clamp(seconds, INT64_MIN / 1000, INT64_MAX / 1000) * 1000);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  int year = 0;
  unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
  const int count = std::sscanf(std::string(text).c_str(), "%4d-%2u-%2u %2u:%2u:%2u", &year, &month,
                                &day, &hour, &minute, &second);
  const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
  // Three fields are a bare date and six a full time; "2024-01-31 09:05" yields five and is
  // refused. `ok` rejects days such as 2023-02-29.
  if ((count != 3 && count != 6) || year < 1 || !date.ok()) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const int64_t days = chrono::sys_days(date).time_since_epoch().count() + kDaysToUnixEpoch;
  return DateTime{days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond};
}

int64_t DateTime::UnixMilliseconds() const {
  return ticks / kTicksPerMillisecond - EpochMilliseconds();
}

int DateTime::Year() const { return static_cast<int>(CivilDate(*this).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{CivilDate(*this).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CivilDate(*this).day()}); }

std::string DateTime::ToString() const {
  const int second = SecondOfDay();
  // Second 32'700 of the day gives 9 hours, 545 % 60 = 5 minutes and 0 seconds.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), second / 3600,
                     second / 60 % 60, second % 60);
}

}  // namespace modara
