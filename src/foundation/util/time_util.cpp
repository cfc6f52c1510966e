/*
 * Formats dates and spans as text, reads the engine's calendar clock and adds up play time. The
 * span formats nest: the day form takes off whole days and hands the rest to the hour form, which
 * does the same for the minute form.
 */
#include "foundation/util/time_util.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/time.h"
#include "engine/storage/prefs.h"

namespace modara {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr float kLongestPlayedFrame = 3;

}  // namespace

std::string TimeUtil::GetShortTimeString(DateTime dt) {
  return fmt::format("{:04}{:02}{:02}", dt.Year(), dt.Month(), dt.Day());
}

std::string TimeUtil::GetTimeStr(int64_t seconds, bool forceHour) {
  // Less than 86400 after the remainder, so the cast fits an int. 90065 seconds leave 3665, shown
  // as "01:01:05".
  const int withinDay = static_cast<int>(seconds % kDay);
  return forceHour || withinDay >= kHour ? TimeUtils::FormatTime(withinDay)
                                         : TimeUtils::FormatTwoTime(withinDay);
}

int64_t TimeUtil::VantisTime2MS(float time) { return std::llrint(time * 1000); }

void TimeUtil::Update() {
  // A frame of three seconds or more is dropped whole, not cut down to the limit.
  if (Time::UnscaledDelta() < kLongestPlayedFrame) gamePlayTime += Time::UnscaledDelta();
}

int64_t TimeUtils::GetTimeStamp(bool bflag) {
  return std::llrint(Time::Calendar() * (bflag ? 1 : 1000));
}

double TimeUtils::GetTimeStamp_Double() { return Time::Calendar(); }

bool TimeUtils::IsNewDay() {
  // GetToday is midnight, so a login at any time today isn't less than it and gives false.
  return DateTime::Parse(Prefs().GetString("Login_Time")).value_or(DateTime()) < GetToday();
}

std::string TimeUtils::FormatTwoWithUnit(int totalSeconds) {
  if (totalSeconds >= kHour) {
    // Leftover seconds are cut off: 3725 gives "1时2分".
    return fmt::format("{}时{}分", totalSeconds / kHour, totalSeconds % kHour / kMinute);
  }
  return fmt::format("{}分{}秒", totalSeconds / kMinute, totalSeconds % kMinute);
}

std::string TimeUtils::FormatTwoTime(int totalSeconds) {
  // Minutes don't wrap at an hour: 3725 gives "62:05".
  return fmt::format("{:02}:{:02}", totalSeconds / kMinute, totalSeconds % kMinute);
}

std::string TimeUtils::FormatTime(int totalSeconds) {
  return fmt::format("{:02}:{}", totalSeconds / kHour, FormatTwoTime(totalSeconds % kHour));
}

std::string TimeUtils::FormatDayTime(int totalSeconds) {
  return fmt::format("{:02}:{}", totalSeconds / kDay, FormatTime(totalSeconds % kDay));
}

}  // namespace modara
