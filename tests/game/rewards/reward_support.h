#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/support/game_test.h"

namespace modara {

/// What the player owns: coins (item 1), cash (item 3) and the count of every other item.
using Wallet = std::map<int, double>;

/// The main screen's reward modules, played by touches on a player with coins to spare.
class RewardTest : public GameTest {
 public:
  static constexpr int kMain = 10000;

 protected:
  Wallet Now() const;
  /// What has changed since `before`, by item.
  Wallet GainSince(const Wallet& before) const;

  void EnterAtLevel12() { EnterAtLevel(12, 1000); }
  /// "fill", "none" or "fail-show".
  void SetAds(std::string_view mode) { Do(fmt::format("set ads \"{}\"", mode)); }
  /// Taps an entry of the main screen, and waits for its form.
  void Open(std::string_view entry, int form);
  void WaitFor(int form, double limit = 10);
  void WaitUntilClosed(int form, double limit = 10);
  /// Waits for the reward popup, checks that it shows what the wallet then gains, and claims it.
  /// Returns the count shown.
  int ClaimPopup();
  /// The labels of a form that are new since `before`, or have changed.
  static std::vector<std::string> NewTexts(int form, const std::vector<std::string>& before);
  /// The number in a label such as "+50" or "x3".
  static int CountIn(const std::string& label);
};

}  // namespace modara
