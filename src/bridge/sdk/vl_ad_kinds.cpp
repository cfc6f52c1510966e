/*
 * Applies the checks for each kind of ad and passes what remains to the shared Ads service. Every
 * show first goes through PassesShowGate, which readies the listener and then tests the cache and
 * the network. Loads and removals skip those two tests.
 */
#include "bridge/sdk/vl_ad_kinds.h"

#include "bridge/sdk/kovra.h"
#include "engine/platform/device.h"

namespace modara {
namespace {

// Goes through Kovra::Instance() each time, so the first ad call may be the one that opens the
// SDK.
const Ads& Service() { return Kovra::Instance().Ads(); }

/// Gives the listener its unit; a missing one is replaced by one that only logs.
template <class Listener>
void Bind(std::shared_ptr<Listener>& listener, int adSlot) {
  // Assigned through the reference, so the caller goes on to hand this same listener to the
  // service.
  if (!listener) listener = std::make_shared<Listener>();
  listener->adSlot = adSlot;
}

template <class Listener>
bool PassesShowGate(int adSlot, std::shared_ptr<Listener>& listener) {
  // Comes before the tests because a refusal is reported through the listener, which must exist
  // and know its unit by then.
  Bind(listener, adSlot);
  // Tested before the network, so with neither an ad nor a network the listener hears only
  // VLAD_ERROR_NO_CACHE.
  if (!Service().HasCache(adSlot)) {
    listener->onShowFailed(VLAdError::VLAD_ERROR_NO_CACHE);
    return false;
  }
  // A loaded ad is not enough: without a network the show is still refused.
  if (!Device::HasNetwork()) {
    listener->onShowFailed(VLAdError::VLAD_ERROR_NO_NETWORK);
    return false;
  }
  return true;
}

}  // namespace

bool AdKind::hasCache(int adSlot) { return Service().HasCache(adSlot); }

void RewardAd::loadRewardedVideoAd(int adSlot, std::shared_ptr<VLAdLoadListener> listener) {
  Service().Request_With_Callback(adSlot, std::move(listener));
}

void RewardAd::showRewardedVideoAd(int adSlot,
                                   std::shared_ptr<VLRewardedVideoAdListener> listener) {
  if (!PassesShowGate(adSlot, listener)) return;
  // One listener fills the fetch, click, close and reward roles, and each argument shares
  // ownership of it.
  Service().showAdByReward(adSlot, listener, listener, listener, listener, false);
}

void InterstitialAd::loadInterstitialAd(int adSlot, std::shared_ptr<VLAdLoadListener> listener) {
  Service().Request_With_Callback(adSlot, std::move(listener));
}

void InterstitialAd::showInterstitialAd(int adSlot,
                                        std::shared_ptr<VLInterstitialAdListener> listener) {
  if (!PassesShowGate(adSlot, listener)) return;
  // The explicit false matters, since showAdByInterstitial would otherwise take record as true.
  Service().showAdByInterstitial(adSlot, listener, listener, listener, listener, false);
}

void BannerAd::loadBannerAd(int adSlot, Ads::Size, std::shared_ptr<VLAdLoadListener> listener) {
  Bind(listener, adSlot);
  Service().Request_With_Callback(adSlot, std::move(listener));
}

void BannerAd::showBannerAd(int adSlot, BannerShowType type, Ads::Size size,
                            std::shared_ptr<VLBannerAdListener> listener) {
  if (!PassesShowGate(adSlot, listener)) return;
  // The service takes the position as a number, so Top goes as 0 and Bottom as 1. The shown
  // callback is null because VLBannerAdListener does not implement that interface.
  Service().showAdsByBanner(adSlot, static_cast<int>(type), size, nullptr, std::move(listener));
}

void BannerAd::removeBannerAd() { Service().removeAdsByBanner(); }

void NativeAd::loadNativeAd(int adSlot, Ads::Size size,
                            std::shared_ptr<VLAdLoadListener> listener) {
  Bind(listener, adSlot);
  Service().requestAdsByNative(adSlot, size, std::move(listener));
}

void NativeAd::showNativeAd(const std::string& uniqueId, int adSlot,
                            const std::string& customLayoutName, float leading, float top,
                            Ads::Size size, std::shared_ptr<VLNativeAdListener> listener) {
  if (!PassesShowGate(adSlot, listener)) return;
  // The listener is copied into its three roles, shown, click and close. Moving it into one of
  // them could leave the others null, as the order in which arguments are evaluated is not fixed.
  Service().showAdsByNative(uniqueId, adSlot, customLayoutName, leading, top, size, listener,
                            listener, listener);
}

void NativeAd::removeNativeAd() { Service().removeAdsByNative(); }

}  // namespace modara
