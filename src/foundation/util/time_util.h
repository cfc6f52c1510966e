#pragma once

#include <cstdint>
#include <string>

#include "foundation/util/date_time.h"

namespace modara {

/// Unix timestamps, day tests and the play-time counter. Days are local ones.
class TimeUtil {
 public:
  static int64_t GetNowTimestampS() { return GetNowTimestampMS() / 1000; }
  static int64_t GetNowTimestampMS() { return DateTime::Now().UnixMilliseconds(); }
  static DateTime DateTimeFromTimestampS(int64_t timestamp) {
    return DateTime::FromUnixSeconds(timestamp);
  }
  static DateTime DateTimeFromTimestampMS(int64_t timestamp) {
    return DateTime::FromUnixMilliseconds(timestamp);
  }
  /// Unix seconds.
  static int64_t GetTicksS(DateTime dateTime) { return dateTime.UnixMilliseconds() / 1000; }

  static bool IsSameDay(DateTime time1, DateTime time2) { return time1.Date() == time2.Date(); }
  static bool IsSameDay(int64_t t1, int64_t t2) {
    return IsSameDay(DateTimeFromTimestampS(t1), DateTimeFromTimestampS(t2));
  }

  /// As "20240131".
  static std::string GetShortTimeString(DateTime dt);
  static std::string GetShortTimeString(int64_t t) {
    return GetShortTimeString(DateTimeFromTimestampS(t));
  }
  /// A span as "01:02:05", or as "02:05" when it has no hours. Whole days are not shown.
  static std::string GetTimeStr(int64_t seconds, bool forceHour = false);
  /// Seconds as whole milliseconds; a tie goes to the even one.
  static int64_t VantisTime2MS(float time);

  /// Adds this frame to the play time, unless it was so long that nobody can have been playing.
  static void Update();
  static float GamePlayTime() { return gamePlayTime; }

 private:
  static inline float gamePlayTime = 0;
};

/// More timestamps and day tests, and spans as text.
struct TimeUtils {
  static int64_t NowTimeStamp() { return ConvertDateTimeLong(DateTime::Now()); }
  /// Whole seconds too, whatever the name says.
  static int64_t NowTimeStampMills() { return NowTimeStamp(); }
  static int64_t ConvertDateTimeLong(DateTime time) { return TimeUtil::GetTicksS(time); }
  /// Unix seconds when `bflag` is set, else milliseconds; rounded to the nearest.
  static int64_t GetTimeStamp(bool bflag);
  static double GetTimeStamp_Double();
  static DateTime GetDateTime(int64_t totalSeconds) {
    return DateTime::FromUnixSeconds(totalSeconds);
  }
  static DateTime GetDateTimeWithTS(int64_t ts) { return DateTime::FromUnixMilliseconds(ts); }

  static DateTime GetToday() { return DateTime::Now().Date(); }
  static bool IsToday(DateTime dateTime) { return dateTime.Date() == GetToday(); }
  /// Whether the last login in the prefs was before today; true when there is none.
  static bool IsNewDay();

  /// Hours and minutes, or minutes and seconds, with their Chinese units.
  static std::string FormatTwoWithUnit(int totalSeconds);
  /// "mm:ss", "hh:mm:ss" and "dd:hh:mm:ss"; the first part grows as it must.
  static std::string FormatTwoTime(int totalSeconds);
  static std::string FormatTime(int totalSeconds);
  static std::string FormatDayTime(int totalSeconds);

  static int64_t VantisTime2MS(float time) { return TimeUtil::VantisTime2MS(time); }
};

}  // namespace modara
