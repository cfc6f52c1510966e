/*
 * Merges simultaneous loads of one ad unit into a single SDK call. Each load method hands its
 * listener to Join, which returns an AdLoadListener for the SDK only if nobody was waiting for
 * that unit. The SDK's result comes back through NotifyAdLoadListener, which empties the unit's
 * list and tells those who were in it. A non-empty list is the only record that a load is under
 * way.
 */
#include "bridge/ads/kovra_ad_loader.h"

#include <utility>

#include "bridge/ads/cache_tu_type.h"
#include "bridge/sdk/vl_ad_manager.h"
#include "bridge/services/crash_reporter.h"
#include "engine/base/log.h"

namespace modara {
namespace {

/// The listener that the SDK gets for one load.
class AdLoadListener : public VLAdLoadListener {
 public:
  // Holds just the unit number. The waiting listeners are looked up when the result arrives, so
  // those that joined after the load began are told too.
  explicit AdLoadListener(int tu) : mTu(tu) {}

  void onSuccess() override {
    VLAdLoadListener::onSuccess();
    KovraAdLoader::NotifyAdLoadListener(mTu, true);
  }

  void onFailed() override {
    VLAdLoadListener::onFailed();
    KovraAdLoader::NotifyAdLoadListener(mTu, false);
  }

 private:
  const int mTu;
};

}  // namespace

void KovraAdLoader::LoadRewardedVideoAd(int tu, Listener listener) {
  if (const Listener load = Join(tu, std::move(listener), "RewardedVideoAd", "rewarded video ad")) {
    VLAdManager::loadRewardedVideoAd(tu, load);
  }
}

void KovraAdLoader::LoadInterstitialAd(int tu, Listener listener) {
  if (const Listener load = Join(tu, std::move(listener), "InterstitialAd", "interstitial ad")) {
    VLAdManager::loadInterstitialAd(tu, load);
  }
}

void KovraAdLoader::LoadBannerAd(int tu, VLSizeModel sizeModel, Listener listener) {
  if (const Listener load = Join(tu, std::move(listener), "BannerAd", "banner ad")) {
    VLAdManager::loadBannerAd(tu, sizeModel, load);
  }
}

void KovraAdLoader::LoadNativeAd(int tu, VLSizeModel sizeModel, Listener listener) {
  if (const Listener load = Join(tu, std::move(listener), "NativeAd", "native ad")) {
    VLAdManager::loadNativeAd(tu, sizeModel, load);
  }
}

bool KovraAdLoader::IsLoading(int tu) const {
  const auto waiting = DicAdLoadListener.find(tu);
  // A finished load leaves its key in the map with an empty list, so finding the key is not
  // enough.
  return waiting != DicAdLoadListener.end() && !waiting->second.empty();
}

void KovraAdLoader::AppendToListenerList(int tu, Listener listener) {
  DicAdLoadListener[tu].push_back(std::move(listener));
}

void KovraAdLoader::NotifyAdLoadListener(int tu, bool isSuccess) {
  auto& listeners = Instance().DicAdLoadListener;
  const auto waiting = listeners.find(tu);
  // Reached only for a unit that was never requested. A repeated result for a known unit finds an
  // empty list and tells nobody.
  if (waiting == listeners.end()) {
    const std::string message = fmt::format("{} notify empty listener {}", kAdLogTag, tu);
    Log::Error("{}", message);
    CrashReporter::ReportException("KovraAdLoader Error", message, "");
    return;
  }
  Log::Info("{} notify {} listener with {}", kAdLogTag, tu, isSuccess ? "True" : "False");
  // The list is taken out before the first call. A listener that requests the same unit again then
  // finds it idle and starts a new load, without changing the list being walked.
  for (const Listener& listener : std::exchange(waiting->second, {})) {
    if (isSuccess) {
      listener->onSuccess();
    } else {
      listener->onFailed();
    }
  }
}

void KovraAdLoader::Dump() const {
  for (const auto& [tu, waiting] : DicAdLoadListener) {
    if (!waiting.empty()) Log::Info("{} {} is loading for {}", kAdLogTag, tu, waiting.size());
  }
}

KovraAdLoader::Listener KovraAdLoader::Join(int tu, Listener listener, const char* conflictName,
                                            const char* startName) {
  // Must be read before the append, which itself makes the unit count as loading.
  const bool wasLoading = IsLoading(tu);
  AppendToListenerList(tu, std::move(listener));
  if (wasLoading) {
    Log::Info("{} conflict load for {} {}", kAdLogTag, conflictName, tu);
    return nullptr;
  }
  Log::Info("{} start load {} {}", kAdLogTag, startName, tu);
  return std::make_shared<AdLoadListener>(tu);
}

}  // namespace modara
