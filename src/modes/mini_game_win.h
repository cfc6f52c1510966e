#pragma once

#include <functional>

namespace modara {

/// How a won pair or connect level ends: the level rises by one, the level is worth `kCoins`, and
/// the success dialog takes over, which leads on to the next entry of the level sequence.
struct MiniGameWin {
  static constexpr int kCoins = 250;

  /// Raises the level and makes the reward.
  static void Advance();
  /// Passes the interstitial gate, then runs `beforeOpening` and opens the success dialog with the
  /// reward, queued behind any dialog that shows.
  static void OpenSuccessDialog(std::function<void()> beforeOpening = {});
};

}  // namespace modara
