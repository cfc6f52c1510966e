#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace modara {

/// The game's A/B tests. A test's group is its debug override if it has one, else its remote
/// parameter, read anew each time. Before `InitAB` every test reads as group 0. Main loop only.
class ABTestManager {
 public:
  static constexpr int kNoOverride = -1;

  struct ABData {
    /// The test's bit among those whose diversion has been triggered.
    uint32_t div_bit = 0;
    /// The test's key.
    std::string diversion;
    /// The remote parameter that holds the group.
    std::string paramname1;
    std::string name;
    /// The groups run from 0, the control group, to this number.
    int expGroupCount = 0;
    int TEST_VALUE = kNoOverride;
  };

  static constexpr char DIV_LEVEL_BG_COLOR[] = "DIV_LEVEL_BG_COLOR";
  static constexpr char DIV_GATE_CLOTHES[] = "DIV_GATE_CLOTHES";
  static constexpr char DIV_ADMOB_LAUNCH_AD_V2[] = "DIV_ADMOB_LAUNCH_AD_V2";
  static constexpr char DIV_BIDDING[] = "DIV_BIDDING";
  static constexpr char DIV_OPEN_ADS[] = "DIV_OPEN_ADS";
  static constexpr char DIV_MODARA_NETWORK[] = "DIV_MODARA_NETWORK";

  /// Registers the six tests and applies their stored overrides. Call it once.
  static void InitAB();

  /// Throws when the key is taken.
  static void AddABTest(std::string_view diversion, std::string_view param, std::string_view name,
                        int expCount);

  /// The tests, in the order they were registered.
  static const std::vector<ABData>& abMap();

  /// The group. A key that names no test, or a remote value that is not an integer, reads as 0.
  static int GetValue(std::string_view divKey);

  /// Stores an override in the settings; `kNoOverride` takes it away.
  static void SetDebugABTEST(std::string_view key, int value);
  static int GetDebugABTEST(std::string_view key);

  static bool HasLevelBgColorChange() { return GetValue(DIV_LEVEL_BG_COLOR) == 1; }
  static bool GateClothes() { return GetValue(DIV_GATE_CLOTHES) == 1; }
  static int GetAdmobLaunchAdsType() { return GetValue(DIV_ADMOB_LAUNCH_AD_V2); }
  static bool NeedBidding() { return GetValue(DIV_BIDDING) == 1; }
  static bool NeedShowSwitchAd() { return GetValue(DIV_OPEN_ADS) == 1; }
  static bool CheckNetworkStatus() { return GetValue(DIV_MODARA_NETWORK) == 1; }
  static bool SpeedupEnding() { return true; }
};

}  // namespace modara
