#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace modara {

/// A date and a time of day on the local clock.
struct DateTime {
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  /// Units of 100 nanoseconds since the start of year 1.
  int64_t ticks = 0;

  static DateTime Now();
  /// Moments outside the years 1 to 9999 become the nearest inside.
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime FromUnixSeconds(int64_t seconds);
  /// Reads what `ToString` writes; the time of day may be left out.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t UnixMilliseconds() const;
  /// The start of its day.
  DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
  int Year() const;
  int Month() const;
  int Day() const;
  int SecondOfDay() const { return static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond); }

  /// As "2024-01-31 09:05:00".
  std::string ToString() const;

  // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of a defaulted <=> for a pointer.
  friend auto operator<=>(DateTime, DateTime) = default;
};

}  // namespace modara
