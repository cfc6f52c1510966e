#pragma once

#include "bridge/services/ab_test_manager.h"

namespace modara {

/// The ad units that requests start from, and the texts that go with ads.
struct AdConfig {
  // These two ask the bidding test anew at each call.
  static int TU_Reward_Common() { return ABTestManager::NeedBidding() ? 893031 : 893021; }
  static int TU_Interstitial_Common() { return ABTestManager::NeedBidding() ? 893030 : 893024; }
  static constexpr int TU_FullScreen_Common = 893026;
  static constexpr int TU_Native_Common = 893038;

  static constexpr char Ad_NotLoad[] = "小视频正在赶来的路上，请稍后重试~";
  static constexpr char Ad_NetErr[] = "网络异常，请稍后重试~";
  static constexpr char Ad_RewardInfo[] = "恭喜你获得{0}金币奖励~";
  static constexpr char Coin_NotEnough[] = "钻石不够";
  static constexpr int popAdRewardCoins = 50;
};

}  // namespace modara
