#pragma once

#include <string>
#include <vector>

#include "bridge/sdk/vl_ad_kinds.h"

namespace modara {

/// The SDK bridge's whole ad surface: the loads, shows and removals of all four kinds, and the
/// questions that belong to none. It has no state. Main loop only.
class VLAdManager : public RewardAd, public InterstitialAd, public BannerAd, public NativeAd {
 public:
  static const VLAdManager& Instance();

  void onNativeAdViewShown(const std::string& uniqueId) const;
  void onNativeAdViewHidden(const std::string& uniqueId) const;

  /// The candidate with the highest expected revenue.
  int getHighestEcpmMaterialSpace(const std::vector<int>& candidateTu) const;
};

}  // namespace modara
