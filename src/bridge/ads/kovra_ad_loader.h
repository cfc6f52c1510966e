#pragma once

#include <map>
#include <memory>
#include <vector>

#include "bridge/sdk/vl_ad_listeners.h"
#include "foundation/util/singleton.h"

namespace modara {

/// Keeps at most one SDK load of a unit under way. A request for a unit that is loading joins that
/// load, and all who wait are told together, in the order they asked. Main loop only.
class KovraAdLoader : public Singleton<KovraAdLoader> {
 public:
  using Listener = std::shared_ptr<VLAdLoadListener>;

  void LoadRewardedVideoAd(int tu, Listener listener);
  void LoadInterstitialAd(int tu, Listener listener);
  void LoadBannerAd(int tu, VLSizeModel sizeModel, Listener listener);
  void LoadNativeAd(int tu, VLSizeModel sizeModel, Listener listener);

  bool IsLoading(int tu) const;
  void AppendToListenerList(int tu, Listener listener);

  /// Tells the unit's waiting listeners, after which the unit is idle.
  static void NotifyAdLoadListener(int tu, bool isSuccess);

  /// Logs the units that are loading.
  void Dump() const;

 private:
  /// Adds the listener. Returns the one to start a load with, or null when a load is under way.
  Listener Join(int tu, Listener listener, const char* conflictName, const char* startName);

  std::map<int, std::vector<Listener>> DicAdLoadListener;
};

}  // namespace modara
