#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/game_entry.h"
#include "support/engine_test.h"

namespace modara {

/// The framework on the real baked content, with `GameEntry`'s slots filled. By default the game's
/// data is in too, as after the preload: the tables, the configuration, the dictionary of the
/// device's language (English), the asset table, and the proxies of a new player.
class FoundationTest : public EngineTest {
 protected:
  /// Texts that stand in for whole tables, by table name: {{"Item", "|1|Coins|1||50"}}.
  using TableTexts = std::map<std::string, std::string, std::less<>>;

  /// With `FrameworkOnly` a test can fill the settings first, and then call `LoadGameData` itself.
  enum class Start { FrameworkOnly, WithGameData };

  explicit FoundationTest(Start start = Start::WithGameData);
  ~FoundationTest() override;

  /// Takes a few frames.
  void LoadGameData(const TableTexts& replacements = {});

  /// Quits, and starts again on the same data folder, or on another one.
  void Restart(Start start = Start::WithGameData, std::optional<std::string> dataFolder = {});

 private:
  void Begin(Start start);
  void End();
};

}  // namespace modara
