#pragma once

namespace modara {

/// How a won pair or connect level ends: the level rises by one, the level is worth `kCoins`, and
/// the success dialog takes over, which leads on to the next entry of the level sequence.
///
/// A win is handed on exactly once, however the player leaves the board meanwhile: the delayed
/// part runs on the app's entry object, which outlives every scene, and the ways out of a
/// mini-game ask `IsPending` and stay shut until the success dialog has had its turn.
struct MiniGameWin {
  static constexpr int kCoins = 250;

  /// Raises the level and makes the reward at once; `delaySeconds` of game time later passes the
  /// interstitial gate and opens the success dialog.
  static void AdvanceThenHandOn(float delaySeconds);
  /// Passes the interstitial gate, then raises the level, makes the reward and opens the success
  /// dialog.
  static void HandOn();
  /// True from a win until its success dialog has closed.
  static bool IsPending();
};

}  // namespace modara
