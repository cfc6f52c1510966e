#pragma once

namespace modara {

/// The leaderboard's payload. Making it moves the player's made-up rank and title on by one level,
/// and keeps the values from before and after for the screen.
struct LeaderBoardUIData {
  /// `lastProgress` is the title progress (0 to 1) to show first; `currentScore` the level's score.
  static LeaderBoardUIData Create(float lastProgress, int currentScore);

  float lastProgress = 0;
  int currentScore = 0;
  /// The rank before this level.
  int curRank = 0;
  /// The places gained in this level.
  int upRank = 0;
  int lastTotalScore = 0;
  int curTotalScore = 0;
};

}  // namespace modara
