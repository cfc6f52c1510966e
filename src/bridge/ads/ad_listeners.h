#pragma once

#include "bridge/ads/ad_action.h"
#include "bridge/sdk/vl_ad_listeners.h"

// The ad layer's listeners. They only post actions to the ad manager's queue, so game code always
// runs on the main loop and never inside a callback of the SDK.

namespace modara {

/// Waits for a load, behind the loading form if asked to.
class KVAdLoadListener : public VLAdLoadListener {
 public:
  KVAdLoadListener(AdAction onAdLoadSuc, AdAction onAdLoadFail, bool isShowLoading);

  void onSuccess() override;
  void onFailed() override;

 private:
  const AdAction onAdLoadSuc;
  const AdAction onAdLoadFail;
  const bool isShowLoading;
};

/// What follows from one show of a full-screen ad. Whatever the SDK reports, the show ends once,
/// as closed or as failed, and nothing is posted after its end.
class ShowOutcome {
 public:
  ShowOutcome(AdAction onAdClose, AdAction onAdShowFail, AdAction onAdShowSuc);

  void Shown();
  void Closed() { End(onAdClose); }
  void Failed() { End(onAdShowFail); }

 private:
  void End(const AdAction& action);

  const AdAction onAdClose;
  const AdAction onAdShowFail;
  const AdAction onAdShowSuc;
  bool ended = false;
};

/// Tells `outcome` how a rewarded or interstitial ad's show ended, after `Base` has heard it.
template <class Base>
class KVFullScreenListener : public Base {
 public:
  explicit KVFullScreenListener(ShowOutcome outcome) : outcome(std::move(outcome)) {}

  void onShowFailed(VLAdError error) override {
    Base::onShowFailed(error);
    outcome.Failed();
  }
  void onFailed() override {
    Base::onFailed();
    outcome.Failed();
  }
  void onClose() override {
    Base::onClose();
    outcome.Closed();
  }
  void onSuccess() override {
    Base::onSuccess();
    outcome.Shown();
  }

 private:
  ShowOutcome outcome;
};

using KVRewardAdCallback = KVFullScreenListener<VLRewardedVideoAdListener>;
using KVInterstitialAdListener = KVFullScreenListener<VLInterstitialAdListener>;

/// Runs a banner's actions when it is clicked or can't be shown.
class KVAdBannerListener : public VLBannerAdListener {
 public:
  KVAdBannerListener(AdAction onClick, AdAction onShowFailed);

  void onShowFailed(VLAdError error) override;
  void onClick() override;

 private:
  const AdAction mOnClickAction;
  const AdAction mOnShowFailed;
};

/// Runs a native ad's actions when it is clicked, shown, not shown or closed.
class KVAdNativeListener : public VLNativeAdListener {
 public:
  KVAdNativeListener(AdAction onClick, AdAction onShown, AdAction onShowFailed, AdAction onClose);

  void onShowFailed(VLAdError error) override;
  void onShown() override;
  void onClick() override;
  void onClose() override;

 private:
  const AdAction mOnClickAction;
  const AdAction mOnShownAction;
  const AdAction mOnShowFailed;
  const AdAction mOnCloseAction;
};

}  // namespace modara
