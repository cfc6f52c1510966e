#pragma once

namespace modara {

struct DRLevel;

/// What the result screens read of the level that has just ended.
struct LevelEnd {
  /// The Id of the current entry of the level sequence: the "level" of the screens' analytics.
  static int EntryId();
  /// The player's stored level.
  static int StoredLevel();
  /// The level that is played, or has just ended, is a bonus level.
  static bool IsRewardLevel();
  /// The runner level that is played or has just ended: the chosen bonus row on a bonus level,
  /// else the row of the current sequence entry. Null outside a runner entry.
  static const DRLevel* RunnerLevel();
  /// The current entry is a runner level, and it is a bonus level.
  static bool IsRewardRunnerLevel();
  /// The bad pick-ups of the runner level; 0 without one.
  static int BadCount();
};

}  // namespace modara
