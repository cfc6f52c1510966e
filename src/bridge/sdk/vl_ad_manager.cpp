/*
 * Passes the calls that belong to no single ad kind straight to the Ads service, with no cache or
 * network test.
 */
#include "bridge/sdk/vl_ad_manager.h"

#include "bridge/sdk/kovra.h"

namespace modara {

const VLAdManager& VLAdManager::Instance() {
  static const VLAdManager instance;
  return instance;
}

void VLAdManager::onNativeAdViewShown(const std::string& uniqueId) const {
  Kovra::Instance().Ads().onNativeAdViewShown(uniqueId);
}

void VLAdManager::onNativeAdViewHidden(const std::string& uniqueId) const {
  Kovra::Instance().Ads().onNativeAdViewHidden(uniqueId);
}

int VLAdManager::getHighestEcpmMaterialSpace(const std::vector<int>& candidateTu) const {
  // The vector converts to a filled optional, so an empty one arrives as an empty list and not as
  // a missing one.
  return Kovra::Instance().Ads().getHighestEcpmMaterialSpace(candidateTu);
}

}  // namespace modara
