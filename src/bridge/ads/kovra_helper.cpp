/*
 * Takes ad requests from the choice of a unit through to the analytics and the refill of the
 * cache. Ask chooses the unit and returns a Points, which the later callbacks use to record how
 * the request went. Shows that need a load go through KovraAdLoader, with the rest of the work
 * packed into closures. Those closures share ownership of the helper, so it must be held by a
 * shared_ptr before a request starts. The hide methods refill the unit remembered by the last
 * native or banner request.
 */
#include "bridge/ads/kovra_helper.h"

#include "bridge/ads/ad_listeners.h"
#include "bridge/ads/kovra_ad_loader.h"
#include "bridge/ads/kovra_tu_cache.h"
#include "bridge/sdk/vl_ad_manager.h"
#include "bridge/services/ab_test_manager.h"
#include "bridge/services/tlog.h"
#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace modara {
namespace {

constexpr VLSizeModel kBannerSize{375, 66};

const char* PointName(AdType adType) {
  switch (adType) {
    case AdType::Banner: return "banner";
    case AdType::Interstitial: return "interstitial";
    case AdType::FullScreen: return "fullscreen";
    case AdType::RewardedVideo: return "rewardedvideo";
    case AdType::NativeAd: return "nativead";
  }
  // Reached only by a value outside the enum. Without a default case, compilers can warn when a
  // new kind is left out of the switch.
  return "unknown";
}

// Kinds other than Interstitial and FullScreen all map to the reward set.
CacheTuType SetOf(AdType adType) {
  if (adType == AdType::Interstitial) return CacheTuType::interstitial;
  return adType == AdType::FullScreen ? CacheTuType::fullscreen : CacheTuType::reward;
}

// Prefers the best unit found in the given sets and falls back to the requested one. For tu 7, a
// best of 12 gives 12, and a best of 0 gives 7.
int ChooseUnit(int tu, const std::vector<CacheTuType>& sets) {
  const int best = KovraTuCache::Instance().FindHighestEcpmTu(tu, sets);
  return best > 0 ? best : tu;
}

/// Runs the caller's action so that, if it throws, the sound still comes back.
void Answer(const AdAction& action) {
  Guarded([&action] { RunIfSet(action); });
}

}  // namespace

void KovraHelper::StartRewardAd(int tu, AdAction onAdDone, AdAction onVideoAdFailed,
                                bool showLoading, const std::string& position) {
  Log::Info("{} StartReward tu {}", kAdLogTag, tu);
  // Taken before the load starts, so the waiting time that LogAdPoint reports includes the load.
  adTimeDic[position] = Time::Real();
  const AdAction show = [=, self = shared_from_this()] {
    self->DoShowRewardAd(tu, onAdDone, onVideoAdFailed, position);
  };
  // After a failed load another unit may still have an ad.
  KovraAdLoader::Instance().LoadRewardedVideoAd(
      tu, std::make_shared<KVAdLoadListener>(show, show, showLoading));
}

void KovraHelper::DoShowRewardAd(int tu, const AdAction& onAdDone, const AdAction& onVideoAdFailed,
                                 const std::string& position) {
  // The unit is chosen only now, after the load has ended, and can differ from the one that was
  // loaded.
  const Points points = Ask(tu, {CacheTuType::reward}, AdType::RewardedVideo, position);
  Log::Info("[KOVRA]:StartRequestRewardAd:tu:{}", points.tu);
  // No second load is tried here. Nothing has been muted yet, so this exit has no sound to
  // restore.
  if (!VLAdManager::hasCache(points.tu)) {
    Log::Error("{} origin TU and cache TU all pull failed.", kAdLogTag);
    points(AdStatus::Failed);
    RunIfSet(onVideoAdFailed);
    return;
  }
  VLAdManager::showRewardedVideoAd(
      points.tu, std::make_shared<KVRewardAdCallback>(
                     MutedShow(points, CacheTuType::reward, onAdDone, onVideoAdFailed)));
}

void KovraHelper::StartFullScreenAd(int tu, const std::vector<AdType>& adTypes, AdAction onAdDone,
                                    AdAction onVideoAdFailed, bool showLoading,
                                    const std::string& position) {
  const AdAction show = [=, self = shared_from_this()] {
    self->DoShowFullScreenAd(tu, adTypes, onAdDone, onVideoAdFailed, showLoading, position);
  };
  // Without bidding, a load happens only if the chosen unit has no cached ad. With bidding, the
  // requested unit is loaded first, and either result leads to the show, where another unit may be
  // chosen.
  if (!ABTestManager::NeedBidding()) {
    show();
    return;
  }
  Log::Info("{} StartFullScreen with bidding tu {}", kAdLogTag, tu);
  KovraAdLoader::Instance().LoadInterstitialAd(
      tu, std::make_shared<KVAdLoadListener>(show, show, showLoading));
}

void KovraHelper::DoShowFullScreenAd(int tu, const std::vector<AdType>& adTypes,
                                     const AdAction& onAdDone, const AdAction& onVideoAdFailed,
                                     bool showLoading, const std::string& position) {
  std::vector<CacheTuType> sets;
  for (const AdType adType : adTypes) sets.push_back(SetOf(adType));
  // The points say Interstitial whichever set the unit came from, unlike StartFeedsAd, which
  // converts the set it finds.
  const Points points = Ask(tu, sets, AdType::Interstitial, position);
  Log::Info("[KOVRA]:StartFullScreenAd:tu:{}", points.tu);

  // Used both at once, for a cached ad, and later, after a load; hence the copies of everything it
  // needs.
  const AdAction show = [=] {
    VLAdManager::showInterstitialAd(
        points.tu, std::make_shared<KVInterstitialAdListener>(
                       MutedShow(points, CacheTuType::fullscreen, onAdDone, onVideoAdFailed)));
  };
  if (VLAdManager::hasCache(points.tu)) {
    show();
    return;
  }
  // The ad never reached the screen, so unlike the failure in MutedShow this one leaves the sound
  // alone.
  const AdAction loadFailed = [=] {
    Answer(onVideoAdFailed);
    points(AdStatus::Failed);
  };
  KovraAdLoader::Instance().LoadInterstitialAd(
      points.tu, std::make_shared<KVAdLoadListener>(show, loadFailed, showLoading));
}

void KovraHelper::StartFeedsAd(int tu, const std::string& position, AdAction onAdDone,
                               AdAction onAdFail) {
  const int unit = ChooseUnit(tu, {CacheTuType::fullscreen, CacheTuType::interstitial});
  // Two sets were searched, so the unit's own set has to be looked up. A unit the cache cannot
  // place, as the fallback may be, counts as fullscreen.
  const CacheTuType set =
      KovraTuCache::Instance().TryFindTuType(unit).value_or(CacheTuType::fullscreen);
  const Points points{shared_from_this(), position, unit, Convert(set)};
  points(AdStatus::Asked);

  const AdAction closed = [=] {
    Answer(onAdDone);
    KovraTuCache::Instance().TryCacheTu(unit, set);
  };
  const AdAction failed = [=] {
    Answer(onAdFail);
    points(AdStatus::Failed);
  };
  VLAdManager::showInterstitialAd(unit, std::make_shared<KVInterstitialAdListener>(ShowOutcome(
                                            closed, failed, [=] { points(AdStatus::Shown); })));
}

void KovraHelper::ShowInfoFlowAd(int tu, const std::string& uniqueId, InfoFlowType type,
                                 const AdRect& rect, AdAction onShow, AdAction onClick,
                                 AdAction onClose, const std::string& position) {
  VLAdManager::Instance().onNativeAdViewShown(uniqueId);
  // The previous native ad is taken down even if the cache check below then finds nothing to show.
  VLAdManager::removeNativeAd();
  Log::Info("[KOVRA]:showInfoFlowAd:tu:{},x:{},y:{},width:{},height:{}", tu, rect.x, rect.y,
            rect.width, rect.height);
  const CacheTuType set =
      type == InfoFlowType::Type300x266 ? CacheTuType::native_tall : CacheTuType::native_short;
  const Points points = Ask(tu, {set}, AdType::NativeAd, position);
  // Set before the cache check, so HideInfoFlowAd asks for a refill of this unit even when it had
  // no ad to show.
  mLastNativeTu = points.tu;
  if (!VLAdManager::hasCache(points.tu)) {
    points(AdStatus::Failed);
    return;
  }

  const AdAction shown = [=] {
    Answer(onShow);
    points(AdStatus::Shown);
  };
  const AdAction failed = [=] { points(AdStatus::Failed); };
  const char* layout = type == InfoFlowType::TypeRightImage ? "layout_infoflow_rightimage"
                                                            : "layout_infoflow_bigimage";
  VLAdManager::showNativeAd(
      uniqueId, points.tu, layout, static_cast<float>(rect.x), static_cast<float>(rect.y),
      VLSizeModel{static_cast<float>(rect.width), static_cast<float>(rect.height)},
      std::make_shared<KVAdNativeListener>(std::move(onClick), shown, failed, std::move(onClose)));
}

// The unit argument is ignored, because Ask may have chosen a different one; mLastNativeTu holds
// the unit really used.
void KovraHelper::HideInfoFlowAd(int, const std::string& uniqueId) {
  VLAdManager::Instance().onNativeAdViewHidden(uniqueId);
  if (mLastNativeTu != 0) {
    KovraTuCache::Instance().TryCacheTu(mLastNativeTu, CacheTuType::native_short);
  }
}

// The gravity is only logged. The height, 66, is returned at once, even if the banner must still
// load or that load later fails.
int KovraHelper::showBannerAd(int tu, int gravity, AdAction onShow, const std::string& position) {
  VLAdManager::removeBannerAd();
  Log::Info("[KOVRA]:showBannerAd:tu:{},gravity:{}", tu, gravity);
  const Points points = Ask(tu, {CacheTuType::banner}, AdType::Banner, position);
  lastBannerTu = points.tu;

  const AdAction failed = [=] { points(AdStatus::Failed); };
  const AdAction show = [=] {
    RunIfSet(onShow);
    VLAdManager::showBannerAd(points.tu, BannerShowType::Bottom, kBannerSize,
                              std::make_shared<KVAdBannerListener>(nullptr, failed));
  };
  if (VLAdManager::hasCache(points.tu)) {
    show();
  } else {
    KovraAdLoader::Instance().LoadBannerAd(points.tu, kBannerSize,
                                           std::make_shared<KVAdLoadListener>(show, failed, false));
  }
  return static_cast<int>(kBannerSize.height);
}

void KovraHelper::hideBannerAd(int tu) {
  Log::Info("hideBannerAd:{}", tu);
  VLAdManager::removeBannerAd();
  // Zero means that no banner has been requested yet.
  if (lastBannerTu != 0) KovraTuCache::Instance().TryCacheTu(lastBannerTu, CacheTuType::banner);
}

AdType KovraHelper::Convert(CacheTuType type) {
  switch (type) {
    case CacheTuType::reward: return AdType::RewardedVideo;
    case CacheTuType::fullscreen: return AdType::FullScreen;
    case CacheTuType::interstitial: return AdType::Interstitial;
    case CacheTuType::banner: return AdType::Banner;
    // Both native sets, short and tall, end up here.
    default: return AdType::NativeAd;
  }
}

KovraHelper::Points KovraHelper::Ask(int tu, const std::vector<CacheTuType>& sets, AdType adType,
                                     const std::string& position) {
  // The choice comes first so that the Asked point and all later points name the same unit.
  const Points points{shared_from_this(), position, ChooseUnit(tu, sets), adType};
  points(AdStatus::Asked);
  return points;
}

// Builds the outcome of a show that silences the game: shown starts the mute, and closed or failed
// ends it. Any new way for such a show to end must also call OnMuteAudioAdFinish, or the game
// stays silent.
ShowOutcome KovraHelper::MutedShow(const Points& points, CacheTuType set, AdAction onAdDone,
                                   AdAction onVideoAdFailed) {
  const AdAction closed = [=] {
    // Answer contains an exception from the caller's action, so the refill and the return of the
    // sound still follow.
    Answer(onAdDone);
    KovraTuCache::Instance().TryCacheTu(points.tu, set);
    OnMuteAudioAdFinish();
  };
  const AdAction failed = [=] {
    Answer(onVideoAdFailed);
    points(AdStatus::Failed);
    OnMuteAudioAdFinish();
  };
  const AdAction shown = [=] {
    points(AdStatus::Shown);
    OnMuteAudioAdStart();
  };
  return {closed, failed, shown};
}

void KovraHelper::LogAdPoint(const std::string& position, AdStatus status, int tu, AdType adType) {
  TLog::Add(position,
            {{"show_if", static_cast<int>(status)}, {"tu", tu}, {"adtype", PointName(adType)}});
  const auto asked = adTimeDic.find(position);
  // Only a position with a recorded rewarded request gets a waiting time, and only on Shown. Asked
  // at 10.0 and shown at 13.5, it reports 3.5.
  if (status != AdStatus::Shown || asked == adTimeDic.end()) return;
  TLog::Add("reward_waiting_time",
            {{"ad_position", position},
             {"ad_duration", static_cast<float>(Time::Real() - asked->second)}});
}

}  // namespace modara
