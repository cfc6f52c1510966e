#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bridge/ads/ad_action.h"
#include "bridge/ads/ad_type.h"
#include "bridge/ads/cache_tu_type.h"

namespace modara {

class ShowOutcome;

/// Carries out the ad manager's requests: picks the best unit, loads it if it must, shows it, mutes
/// the game meanwhile, records the analytics points and has the unit cached again.
///
/// A full-screen request ends exactly once, through its done or its fail action. Requests share the
/// ownership of their helper, so they outlive its replacement. Main loop only.
class KovraHelper : public std::enable_shared_from_this<KovraHelper> {
 public:
  /// `onAdDone` runs when the ad closes, whatever the SDK said about the reward.
  void StartRewardAd(int tu, AdAction onAdDone, AdAction onVideoAdFailed, bool showLoading,
                     const std::string& position);

  void StartFullScreenAd(int tu, const std::vector<AdType>& adTypes, AdAction onAdDone,
                         AdAction onVideoAdFailed, bool showLoading, const std::string& position);

  /// Shows the best cached full-screen ad at once, with no load and no muting.
  void StartFeedsAd(int tu, const std::string& position, AdAction onAdDone, AdAction onAdFail);

  /// Shows a native ad if one is cached; otherwise no action is called.
  void ShowInfoFlowAd(int tu, const std::string& uniqueId, InfoFlowType type, const AdRect& rect,
                      AdAction onShow, AdAction onClick, AdAction onClose,
                      const std::string& position);
  void HideInfoFlowAd(int tu, const std::string& uniqueId);

  /// Shows a banner at the bottom, loading it if it must. Returns its height.
  int showBannerAd(int tu, int gravity, AdAction onShow, const std::string& position);
  void hideBannerAd(int tu);

  static AdType Convert(CacheTuType type);

  static void OnMuteAudioAdStart();
  /// Puts the sound back as the player's stored settings have it.
  static void OnMuteAudioAdFinish();

 private:
  enum class AdStatus { Failed = 0, Shown = 1, Asked = 2 };

  /// Records the points of one request once its unit is chosen, and keeps the helper alive.
  struct Points {
    void operator()(AdStatus status) const { helper->LogAdPoint(position, status, tu, adType); }

    std::shared_ptr<KovraHelper> helper;
    std::string position;
    int tu;
    AdType adType;
  };

  /// Chooses the unit and records that a show was asked for.
  Points Ask(int tu, const std::vector<CacheTuType>& sets, AdType adType,
             const std::string& position);
  static ShowOutcome MutedShow(const Points& points, CacheTuType set, AdAction onAdDone,
                               AdAction onVideoAdFailed);

  void DoShowRewardAd(int tu, const AdAction& onAdDone, const AdAction& onVideoAdFailed,
                      const std::string& position);
  void DoShowFullScreenAd(int tu, const std::vector<AdType>& adTypes, const AdAction& onAdDone,
                          const AdAction& onVideoAdFailed, bool showLoading,
                          const std::string& position);
  void LogAdPoint(const std::string& position, AdStatus status, int tu, AdType adType);

  /// When the last rewarded request at each position began, on the real-time clock.
  std::map<std::string, double> adTimeDic;
  int lastBannerTu = 0;
  int mLastNativeTu = 0;
};

}  // namespace modara
