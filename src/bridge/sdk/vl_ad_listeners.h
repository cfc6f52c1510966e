#pragma once

#include "bridge/sdk/ads.h"
#include "engine/base/enum_names.h"

namespace modara {

/// Why an ad was not shown. The bridge itself only reports the missing cache and network.
enum class VLAdError {
  VLAD_ERROR_LOAD_UNKNOWN = 0,
  VLAD_ERROR_NO_CACHE = -1,
  VLAD_ERROR_LOAD_FAIL = -2,
  VLAD_ERROR_NO_NETWORK = -3,
};

constexpr auto NamesOf(VLAdError) {
  using enum VLAdError;
  return std::to_array<EnumName<VLAdError>>({{VLAD_ERROR_LOAD_UNKNOWN, "VLAD_ERROR_LOAD_UNKNOWN"},
                                             {VLAD_ERROR_NO_CACHE, "VLAD_ERROR_NO_CACHE"},
                                             {VLAD_ERROR_LOAD_FAIL, "VLAD_ERROR_LOAD_FAIL"},
                                             {VLAD_ERROR_NO_NETWORK, "VLAD_ERROR_NO_NETWORK"}});
}

// The listener bases only write a log line. An override calls its base first.

/// Hears how a load ended, on the main loop.
class VLAdLoadListener : public Ads::IOnFetchCallback {
 public:
  void onSuccess() override;
  void onFailed() override;

  int adSlot = 0;
};

/// What the listeners of every kind of show share.
class VLAdShowListener : public Ads::IOnClickCallback {
 public:
  /// The show was refused before it reached the Java side.
  virtual void onShowFailed(VLAdError error);
  void onClick() override;

  int adSlot = 0;
};

/// Hears about a full-screen ad, on the main loop. `onSuccess` means that it is on screen, and
/// `onFailed` that the Java side could not fetch it.
class VLFullScreenAdListener : public VLAdShowListener,
                               public Ads::IOnCloseCallback,
                               public Ads::IOnFetchCallback,
                               public Ads::IOnRewardCallback {
 public:
  void onClose() override;
  void onSuccess() override;
  void onFailed() override;
  void onReward(float amount, const std::string& currency) override;
};

class VLRewardedVideoAdListener : public VLFullScreenAdListener {};
class VLInterstitialAdListener : public VLFullScreenAdListener {};

/// Hears about a banner; clicks arrive on a Java thread.
class VLBannerAdListener : public VLAdShowListener {};

/// Hears about a native ad; everything but `onShowFailed` arrives on a Java thread.
class VLNativeAdListener : public VLAdShowListener,
                           public Ads::IOnShownCallback,
                           public Ads::IOnCloseCallback {
 public:
  void onShown() override;
  void onClose() override;
};

}  // namespace modara
