#pragma once

#include <memory>
#include <string>

#include "bridge/sdk/vl_ad_listeners.h"

namespace modara {

enum class BannerShowType { Top = 0, Bottom = 1 };

/// The rules that come before a Java call, for each kind of ad. Main loop only.
///
/// A listener may be null. A show with no loaded ad, or else with no network, calls the listener's
/// `onShowFailed` before it returns, and nothing is asked of the Java side.
struct AdKind {
  static bool hasCache(int adSlot);
};

/// Rewarded videos.
struct RewardAd : AdKind {
  static void loadRewardedVideoAd(int adSlot, std::shared_ptr<VLAdLoadListener> listener);
  static void showRewardedVideoAd(int adSlot, std::shared_ptr<VLRewardedVideoAdListener> listener);
};

/// Full-screen ads that reward nothing.
struct InterstitialAd : AdKind {
  static void loadInterstitialAd(int adSlot, std::shared_ptr<VLAdLoadListener> listener);
  static void showInterstitialAd(int adSlot, std::shared_ptr<VLInterstitialAdListener> listener);
};

/// The banner at the top or the bottom of the screen; one shows at a time.
struct BannerAd : AdKind {
  static void loadBannerAd(int adSlot, Ads::Size size, std::shared_ptr<VLAdLoadListener> listener);
  static void showBannerAd(int adSlot, BannerShowType type, Ads::Size size,
                           std::shared_ptr<VLBannerAdListener> listener);
  static void removeBannerAd();
};

/// Ads laid out within the game's own screens; one shows at a time.
struct NativeAd : AdKind {
  static void loadNativeAd(int adSlot, Ads::Size size, std::shared_ptr<VLAdLoadListener> listener);
  static void showNativeAd(const std::string& uniqueId, int adSlot,
                           const std::string& customLayoutName, float leading, float top,
                           Ads::Size size, std::shared_ptr<VLNativeAdListener> listener);
  static void removeNativeAd();
};

}  // namespace modara
