#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/ads/ad_action.h"
#include "bridge/ads/ad_type.h"
#include "engine/base/signal.h"
#include "foundation/util/mono_singleton.h"

namespace modara {

class KovraHelper;

/// What an ad network says was earned. The game's callers always get the default.
struct AdReward {
  std::string label;
  int amount = 0;
};

/// The one place where the game asks for ads. Every callback may be empty and runs on the main
/// loop, possibly long after its caller is gone: capture a `Ref`, never `this`.
///
/// A position names the request in the analytics; an empty one is recorded as "unlock_event".
class AdManager : public MonoSingleton<AdManager> {
 public:
  using InfoFlowType = modara::InfoFlowType;
  using TextCallback = std::function<void(const std::string& text)>;
  using RewardCallback = std::function<void(const std::string& label, const AdReward& reward)>;
  using FailCallback = std::function<void(const std::string& message, int code)>;

  void Describe(Fields& fields) override;

  /// Must come before the first request. A later call leaves requests under way alone.
  void Init();

  /// Queues an action for the main loop. Callable from any thread.
  static void PostAction(AdAction action);

  /// Shows a rewarded video behind the loading form. Exactly one of `rewardCallBack` (when the ad
  /// closes) and `failCallBack` runs; offline, the latter runs before this returns. The placement
  /// key and the first three callbacks are not used.
  void ShowRewardedAD(const std::string& pm, TextCallback shownCallBack, TextCallback clickCallBack,
                      TextCallback closeCallBack, RewardCallback rewardCallBack,
                      FailCallback failCallBack, const std::string& adPosition);
  void StartRewardAd(int tu, AdAction onDoneCallback, AdAction onFailCallback, bool showLoading,
                     const std::string& position);

  /// Shows an interstitial. `closeCallBack` runs exactly once, never before this returns, when the
  /// ad has closed or there was none. With `checkCache` the loading form covers a wait for a load.
  void showInterstitialAD(const std::string& pm, TextCallback closeCallBack = {},
                          bool checkCache = false);
  /// An interstitial has been asked for and has not yet closed or failed.
  bool IsInterstitialUnderWay() const { return interstitialsUnderWay > 0; }
  void StartFullscreenAd(int tu, const std::vector<AdType>& adTypes, AdAction onDoneCallback,
                         AdAction onFailCallback, bool showLoading, const std::string& position);

  /// Shows a native ad if one is cached and there is a network; otherwise no action is called.
  void StartInfoFlowAd(int tu, const std::string& uniqueId, InfoFlowType type, const AdRect& rect,
                       AdAction onShow, AdAction onClick, AdAction onAdClose,
                       const std::string& position);
  void HideInfoFlowAd(int tu, const std::string& uniqueId);

  void showBannerAD(const std::string& placement_id);
  void StartBannerAd(int tu, const std::string& uniqueId, AdAction onShown,
                     const std::string& position);
  void hideBannerAD() { HideBannerAd(0); }
  void HideBannerAd(int tu);

  /// The phone's message that the app has left or returned. After a long enough absence, and if
  /// the A/B test allows it, an interstitial shows. A malformed message is ignored.
  void OnAppForeground(const std::string& stateJson);

  /// A rewarded request found no network.
  Signal<> NetworkInvalidToastEvent;
  /// A rewarded request ended without an ad.
  Signal<> AdFailedToastEvent;

 protected:
  void OnFrame() override;

 private:
  KovraHelper& Helper() const;

  std::shared_ptr<KovraHelper> helper;
  int interstitialsUnderWay = 0;
};

}  // namespace modara
