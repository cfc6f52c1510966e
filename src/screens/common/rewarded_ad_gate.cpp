/*
 * Passes an ad request on and wraps both answers in one check, so that the first valid answer
 * settles the request and others are dropped.
 */
#include "screens/common/rewarded_ad_gate.h"

#include "bridge/ads/ad_manager.h"
#include "foundation/ui/ugui_form.h"

namespace modara {

void RewardedAdGate::Show(UGuiForm& form, const std::string& placementKey,
                          const std::string& position, std::function<void()> onReward,
                          std::function<void()> onFail) {
  if (pending) return;
  pending = true;
  // The gate lives in the form, so it is alive whenever the form is.
  const Ref<UGuiForm> self(&form);
  // The form is checked first, since the gate's own members die with it. A request made in opening
  // 3 is refused once Reset has moved on to 4.
  const auto settle = [self, this, serial = opening] {
    if (!self || opening != serial || !pending) return false;
    pending = false;
    return true;
  };
  AdManager::Instance().ShowRewardedAD(
      placementKey, {}, {}, {},
      [settle, onReward](const std::string&, const AdReward&) {
        if (settle()) onReward();
      },
      [settle, onFail](const std::string&, int) {
        if (settle() && onFail) onFail();
      },
      position);
}

}  // namespace modara
