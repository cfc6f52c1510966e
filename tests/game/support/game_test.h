#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/driver.h"
#include "playtest/sight.h"
#include "support/scratch_folder.h"

namespace modara {

/// The real game with its real content, played through the driver on a data folder of its own.
/// The test fails if an exception escapes game code.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  /// Starts the game, as `options` and the data folder stand. It has run no frame yet.
  void Launch();
  /// Adds the members of a JSON object to the stored settings, for the next launch.
  void StoreSettings(std::string_view json) const;
  /// Launches as a player who has reached that level, and enters its scene.
  void EnterAtLevel(int level, int coins = 0);
  /// Quits in the ordinary way.
  void Quit() { driver.reset(); }

  /// Plays an earlier run of the game on the same data folder, in a process of its own, since a
  /// process runs one game. Call it before this test's own `Launch`.
  void InEarlierRun(const std::function<void()>& play);

  /// Runs driver commands, one a line, and returns the last answer. Throws at the first failure.
  JsonView Do(std::string_view commands);
  /// Waits until a touch would reach the control, then taps it.
  void Tap(int form, std::string_view control, double limit = 15);
  void Until(const std::function<bool()>& condition, double limit, std::string_view what);

  /// The visible labels of one form.
  static std::vector<std::string> Texts(int form);
  /// The analytics events recorded since the journal was last read, each as its name followed by
  /// " key=value" for each of its pairs.
  std::vector<std::string> TakeEvents();

  playtest::Session& Player() { return driver->GetSession(); }

  ScratchFolder scratch;
  playtest::SessionOptions options;

 private:
  std::optional<playtest::Driver> driver;
};

}  // namespace modara
