#pragma once

#include <string>
#include <vector>

#include "engine/base/user_data.h"
#include "game/support/game_test.h"
#include "host/host_settings.h"
#include "host/journal_entry.h"

namespace modara {

/// A player inside a runner level's start screen, from which the result screens are reached by
/// playing or are opened with the payloads that a level's end gives them.
class ResultsTest : public GameTest {
 protected:
  /// Enters at that stored level, and forgets what the entry recorded.
  void EnterAt(int level, int coins = 500);
  /// Swipes the column off and waits for the photo screen of the win.
  void WinTheLevel();
  /// Opens a form as its opener does, and waits until it shows.
  void Open(int form, const UserData& payload = {});
  void Close(int form);
  int Coins();
  int StoredLevel();
  void SetAds(HostSettings::Ads ads);

  /// What the game asked of the phone since the last call: the analytics events in order, and
  /// the names of the other calls.
  struct Calls {
    std::vector<std::string> events;
    std::vector<std::string> methods;
    int Count(std::string_view method) const;
  };
  Calls TakeCalls();
};

/// Whether `wanted` appear in `events` in this order, others between them allowed. A wanted event
/// that ends in "*" matches any that begins with the rest.
testing::AssertionResult InOrder(const std::vector<std::string>& events,
                                 const std::vector<std::string>& wanted);

}  // namespace modara
