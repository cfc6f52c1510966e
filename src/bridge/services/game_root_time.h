#pragma once

#include <cstdint>

namespace modara {

/// Counts the time in the foreground for each local calendar day, in `PlatformPrefs::Instance()`,
/// and reports the day's total whenever the app leaves. Each span is counted once.
class GameRootTime {
 public:
  /// A total above this is reported as an error and started again.
  static constexpr int MAX_ONLINE_TIME_PER_DAY = 86400;

  /// Starts counting.
  void Init();
  void OnAppPause(bool pauseStatus);
  void OnLeaveGame() { HandleOnlineTime(); }
  void HandleOnlineTime();

 private:
  enum class TimeMode { SameDay = 1, NewDay = 2, BeforeMidnight = 3, AfterMidnight = 4 };

  void AddOnlineTrackingPoint(TimeMode timeMode, int64_t now);

  /// When the running span began, in Unix seconds; 0 while none is running.
  int64_t mGameResumeTime = 0;
  /// The total that was last reported.
  int mLastOnlineTime = 0;
};

}  // namespace modara
