#pragma once

#include "bridge/sdk/ads.h"

namespace modara {

/// Makes the objects through which the Java side calls the targets of `Ads` back. A target that is
/// null is not called.
struct AdProxies {
  // These hand each call over to the main loop.
  static JavaObject OnRewardAdFetchCallback(Ads::OnFetch target);
  static JavaObject OnInterstitialAdFetchCallback(Ads::OnFetch target);
  static JavaObject OnNativeAdFetchCallback(Ads::OnFetch target);
  static JavaObject OnBannerAdFetchCallback(Ads::OnFetch target);
  static JavaObject LoadMaterialCallBack(Ads::OnFetch target);
  static JavaObject OnAdClickCallback(Ads::OnClick target);
  static JavaObject OnAdCloseCallback(Ads::OnClose target);
  static JavaObject OnAdRewardCallback(Ads::OnReward target);

  // These call their targets at once, on the Java thread.
  static JavaObject VLBannerAdListener(Ads::OnShown shown, Ads::OnClick click, Ads::OnClose close);
  static JavaObject VLNativeAdListener(Ads::OnShown shown, Ads::OnClick click, Ads::OnClose close);
};

}  // namespace modara
