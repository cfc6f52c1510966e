/*
 * Gives the ad listeners their default behaviour: one log line per event, starting with the ad
 * slot, so that a listener without overrides still leaves a trace.
 */
#include "bridge/sdk/vl_ad_listeners.h"

#include "engine/base/log.h"

namespace modara {

void VLAdLoadListener::onSuccess() { Log::Info("{} onSuccess(Fetch)", adSlot); }

void VLAdLoadListener::onFailed() { Log::Info("{} onFailed", adSlot); }

void VLAdShowListener::onShowFailed(VLAdError error) {
  const std::string_view name = NameOf(error);
  // An error without a name is logged as its number. The name is copied into a std::string because
  // both branches must have one type.
  Log::Info("{} onShowFailed{}", adSlot,
            name.empty() ? std::to_string(static_cast<int>(error)) : std::string(name));
}

void VLAdShowListener::onClick() { Log::Info("{} onAdsClick", adSlot); }

void VLFullScreenAdListener::onClose() { Log::Info("{} onAdsClose", adSlot); }

// Lacks the "(Fetch)" that a load listener writes, which tells the two successes apart in the log.
void VLFullScreenAdListener::onSuccess() { Log::Info("{} onSuccess", adSlot); }

void VLFullScreenAdListener::onFailed() { Log::Info("{} onFailed", adSlot); }

void VLFullScreenAdListener::onReward(float amount, const std::string& currency) {
  Log::Info("{} onRewarded: {}, {}", adSlot, amount, currency);
}

void VLNativeAdListener::onShown() { Log::Info("{} onShown", adSlot); }

void VLNativeAdListener::onClose() { Log::Info("{} onClose", adSlot); }

}  // namespace modara
