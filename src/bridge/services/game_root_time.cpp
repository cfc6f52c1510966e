/*
 * Measures the span from the last resume to now, adds it to a stored daily total, and reports that
 * total. A pause or exit closes the span, and a resume opens the next. The stored date helps
 * decide whether the total is continued, started again, or split at midnight.
 */
#include "bridge/services/game_root_time.h"

#include <algorithm>
#include <limits>

#include "bridge/services/platform_prefs.h"
#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "foundation/util/time_util.h"

namespace modara {
namespace {

/// A total from a stored record or a changed clock may be anything, but must not overflow.
int AsTotal(int64_t seconds) {
  return static_cast<int>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void GameRootTime::Init() { mGameResumeTime = TimeUtil::GetNowTimestampS(); }

void GameRootTime::OnAppPause(bool pauseStatus) {
  if (pauseStatus) {
    HandleOnlineTime();
  } else {
    Init();
  }
}

void GameRootTime::HandleOnlineTime() {
  // An exit that follows a pause finds no open span, so the time isn't added twice.
  if (mGameResumeTime == 0) return;
  PlatformPrefs& record = PlatformPrefs::Instance();
  const int64_t now = TimeUtil::GetNowTimestampS();
  const auto addUntil = [&](int64_t end, TimeMode mode) {
    record.SetOnlineTime(AsTotal(record.OnlineTime() + (end - mGameResumeTime)));
    AddOnlineTrackingPoint(mode, now);
  };
  const auto startDayAt = [&](int64_t start, TimeMode mode) {
    record.SetOnlineDate(now);
    record.SetOnlineTime(AsTotal(now - start));
    AddOnlineTrackingPoint(mode, now);
  };

  if (TimeUtil::IsSameDay(now, record.OnlineDate())) {
    addUntil(now, TimeMode::SameDay);
  } else if (TimeUtil::IsSameDay(now, mGameResumeTime)) {
    startDayAt(mGameResumeTime, TimeMode::NewDay);
  } else {
    // A span from 23:50 to 00:10 adds 600 s to the recorded day and reports it, then starts the
    // new day with 600 s. The order matters, because the second step overwrites the date and
    // total.
    const int64_t midnight = TimeUtil::GetTicksS(TimeUtil::DateTimeFromTimestampS(now).Date());
    addUntil(midnight, TimeMode::BeforeMidnight);
    startDayAt(midnight, TimeMode::AfterMidnight);
  }
  // Cleared last, as the sums and the error report above still read it.
  mGameResumeTime = 0;
}

void GameRootTime::AddOnlineTrackingPoint(TimeMode timeMode, int64_t now) {
  PlatformPrefs& record = PlatformPrefs::Instance();
  const int total = record.OnlineTime();
  const int mode = static_cast<int>(timeMode);
  const std::string date = TimeUtil::GetShortTimeString(record.OnlineDate());
  if (total > MAX_ONLINE_TIME_PER_DAY) {
    const std::string info =
        fmt::format("time: {}, date: {}, time_mode: {}, now: {}, game_resume_time: {}", total, date,
                    mode, now, mGameResumeTime);
    TLog::Add("play_game_time_error", {{"info", info}});
    Log::Error("{}", info);
    record.ResetData();
  } else if (total != mLastOnlineTime) {
    // An unchanged total, as after a span of under a second, isn't reported again.
    mLastOnlineTime = total;
    TLog::Add("play_game_time",
              {{"time", total}, {"date", date}, {"time_mode", mode}, {"now", now}});
  }
}

}  // namespace modara
