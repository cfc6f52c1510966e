#include "bridge/ads/kovra_tu_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bridge/ads/ad_listeners.h"
#include "bridge/ads/ads_ext.h"
#include "bridge/ads/cache_tu_config_model.h"
#include "bridge/ads/kovra_ad_loader.h"
#include "bridge/sdk/kovra.h"
#include "bridge/sdk/vl_ad_manager.h"
#include "bridge/services/crash_reporter.h"
#include "engine/base/log.h"
#include "foundation/ui/ui_root.h"
#include "foundation/util/time_util.h"

namespace modara {
namespace {

using enum CacheTuType;

constexpr float kQueueUnitSeconds = 1;
constexpr float kQueueGroupSeconds = 60;
constexpr float kFirstRefreshSeconds = 360;
constexpr float kRefreshSeconds = 5;
constexpr float kGapFillSeconds = 0.8f;
constexpr float kNativeCanvasWidth = 350;

bool Holds(const std::vector<int>& units, int tu) {
  return std::find(units.begin(), units.end(), tu) != units.end();
}

CacheTuConfigModel ReadRemoteConfig() {
  const std::string text = Kovra::Instance().ABTest().GetParamStringValue("cache_tu_configure", "");
  Log::Info("{}: load tu config from qv {}", kAdLogTag, text);
  if (text.empty()) return {};
  try {
    return CacheTuConfigModel::Parse(text);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    CrashReporter::ReportException(error.what(), "LoadCacheTuConfigFromQv parse model error", "");
    return {};
  }
}

VLSizeModel NativeSize() {
  return {std::nearbyint(UIRoot::Instance()->UISizeToScreenSize(kNativeCanvasWidth)), 0};
}

const char* CachedText(int tu) { return KovraTuCache::HasCacheTu(tu) ? "True" : "False"; }

}  // namespace

KovraTuCache::KovraTuCache() {
  KindOf(reward).units = {893022, 893023};
  KindOf(fullscreen).units = {893026, 893027};
  KindOf(interstitial).units = {893024, 893025};
  KindOf(native_short).units = {893038, 893039};
}

void KovraTuCache::Init(Ref<Component> mono) {
  mMono = mono;
  InitData();
  mMono->StartRoutine(StartListener());
}

void KovraTuCache::InitData() {
  LoadCacheTuConfigFromQv();
  const int64_t now = TimeUtil::GetNowTimestampS();
  for (Kind& kind : kinds) {
    for (const int tu : kind.units) kind.stamps[tu] = now;
  }
  mMono->StartRoutine(CoCacheAllTu());
}

void KovraTuCache::LoadCacheTuConfigFromQv() {
  const CacheTuConfigModel model = ReadRemoteConfig();
  const auto replace = [this](CacheTuType type, const std::vector<int>& list, auto createSource) {
    if (list.empty()) return;
    (AdsExt::Instance().*createSource)(list);
    std::vector<int>& units = KindOf(type).units;
    units.clear();
    for (const int tu : list) {
      if (!Holds(units, tu)) units.push_back(tu);
    }
  };
  replace(reward, model.rewarded_tu, &AdsExt::CreateIncentiveSource);
  replace(fullscreen, model.full_screen_tu, &AdsExt::CreatePopupSource);
  replace(native_short, model.feeded_tu, &AdsExt::CreateEmbeddedSource);
  replace(interstitial, model.interstitial_tu, &AdsExt::CreatePopupSource);
  replace(banner, model.banner_tu, &AdsExt::CreateStripSource);
  if (model.post_queue) {
    mCacheQueue = *model.post_queue;
    return;
  }
  mCacheQueue = {{893022, 893024, 893038, 893026}, {893023, 893025, 893039, 893027}};
  // A remote list may have replaced some of these, and a unit of no kind would end the queue.
  for (std::vector<int>& group : mCacheQueue) {
    std::erase_if(group, [this](int tu) { return !TryFindTuType(tu); });
  }
}

const std::vector<int>& KovraTuCache::GetCachedTuList(CacheTuType type) const {
  return KindOf(type).units;
}

CacheTuType KovraTuCache::FindTuType(int tu) const {
  if (const std::optional<CacheTuType> type = TryFindTuType(tu)) return *type;
  throw Error("{} FindTuType error tu {}", TAG, tu);
}

std::optional<CacheTuType> KovraTuCache::TryFindTuType(int tu) const {
  return FirstKindWith(tu, {banner, reward, interstitial, fullscreen, native_tall, native_short});
}

void KovraTuCache::CacheTu(int tu, CacheTuType type) {
  if (Holds(mLoadingTu, tu)) {
    Log::Warning("{} CacheTu {} _ {} is loading so do nothing.", TAG, tu, NameOf(type));
    return;
  }
  Log::Info("{} CacheTu begin: {} _ {}", TAG, tu, NameOf(type));
  mLoadingTu.push_back(tu);
  const auto listener = std::make_shared<KVAdLoadListener>(
      [=] { Instance().OnCacheTuEnd(tu, type, true); },
      [=] { Instance().OnCacheTuEnd(tu, type, false); }, /*isShowLoading=*/false);
  KovraAdLoader& loader = KovraAdLoader::Instance();
  switch (type) {
    case reward: loader.LoadRewardedVideoAd(tu, listener); break;
    case fullscreen:
    case interstitial: loader.LoadInterstitialAd(tu, listener); break;
    case native_short:
    case native_tall: loader.LoadNativeAd(tu, NativeSize(), listener); break;
    case banner: loader.LoadBannerAd(tu, {}, listener); break;
  }
  KindOf(type).stamps[tu] = TimeUtil::GetNowTimestampS();
}

void KovraTuCache::OnCacheTuEnd(int tu, CacheTuType type, bool isCacheSuc) {
  std::erase(mLoadingTu, tu);
  Log::Info("{} CacheTu end: {} _ {} load {}", TAG, tu, NameOf(type), isCacheSuc ? "suc" : "fail");
}

void KovraTuCache::TryCacheTu(int tu, CacheTuType tryType) {
  const std::optional<CacheTuType> type =
      FirstKindWith(tu, {reward, fullscreen, interstitial, native_tall, native_short, banner});
  if (type) {
    CacheTu(tu, *type);
  } else {
    Log::Error("{} try cache TU {} failed for not in Cache Config List", TAG, tu);
  }
  // An ad can be shown before the pre-cache has been started.
  if (mMono) mMono->StartRoutine(CheckFillCacheGap(type.value_or(tryType)));
}

int KovraTuCache::FindHighestEcpmTu(int tu, const std::vector<CacheTuType>& types) const {
  std::vector<int> candidates;
  for (const CacheTuType type : types) {
    const std::vector<int>& units = GetCachedTuList(type);
    candidates.insert(candidates.end(), units.begin(), units.end());
  }
  if (candidates.empty()) {
    Log::Warning("{} TUCache not found cached TU!!!!", TAG);
    return tu;
  }
  candidates.push_back(tu);
  const int highest = VLAdManager::Instance().getHighestEcpmMaterialSpace(candidates);
  const int result = HasCacheTu(highest) ? highest : tu;
  Log::Info("{} Original TU:{},Cached:{};play TU:{};compare price TU:{}", TAG, tu, CachedText(tu),
            result, fmt::join(candidates, ","));
  return result;
}

bool KovraTuCache::HasCacheTu(int tu) { return VLAdManager::hasCache(tu); }

bool KovraTuCache::HasCachedTuForFullscreenAd() const {
  const auto anyLoaded = [this](CacheTuType type) {
    return std::any_of(KindOf(type).units.begin(), KindOf(type).units.end(), HasCacheTu);
  };
  return anyLoaded(interstitial) || anyLoaded(fullscreen);
}

Routine KovraTuCache::CoCacheAllTu() {
  for (const std::vector<int>& group : mCacheQueue) {
    for (const int tu : group) {
      if (HasCacheTu(tu)) {
        co_await EndOfFrame();
      } else {
        CacheTu(tu, FindTuType(tu));
        co_await Seconds(kQueueUnitSeconds);
      }
    }
    co_await Seconds(kQueueGroupSeconds);
  }
}

Routine KovraTuCache::StartListener() {
  co_await Seconds(kFirstRefreshSeconds);
  const auto count = [this](CacheTuType type) { return KindOf(type).stamps.size(); };
  Log::Info(
      "{}:cachetuManager startListener, mrewardCount:{},mfullscreenCount:{},"
      "mBannerCount:{},mNativeWideCount:{},mNativeHighCount:{}",
      TAG, count(reward), count(fullscreen), count(banner), count(native_short),
      count(native_tall));
  while (true) {
    const int64_t now = TimeUtil::GetNowTimestampS();
    RefreshOldUnits(reward, "RewardAd", VideoAdRefreshLimit, now);
    RefreshOldUnits(fullscreen, "FullScreenAd", VideoAdRefreshLimit, now);
    RefreshOldUnits(interstitial, "TableScreenTu", VideoAdRefreshLimit, now);
    RefreshOldUnits(banner, "BannerAd", NativeRefreshTime, now);
    RefreshOldUnits(native_tall, "NativeAd", NativeRefreshTime, now);
    RefreshOldUnits(native_short, "NativeAd", NativeRefreshTime, now);
    co_await Seconds(kRefreshSeconds);
  }
}

void KovraTuCache::RefreshOldUnits(CacheTuType type, const char* logName, int64_t limit,
                                   int64_t now) {
  for (const int tu : KindOf(type).units) {
    const int64_t stamp = KindOf(type).stamps[tu];
    // A stamp in the future means that the device's clock went back.
    if (stamp <= now && now < stamp + limit) continue;
    Log::Info("{} {} {} refresh for time limit: lastTime {} & nowTime {}", TAG, logName, tu,
              ReadTimestampS(stamp), ReadTimestampS(now));
    CacheTu(tu, type);
  }
}

Routine KovraTuCache::CheckFillCacheGap(CacheTuType type) {
  Log::Info("{} CheckFillCacheGap {}, check no cached tu , and cache it", TAG, NameOf(type));
  for (const int tu : KindOf(type).units) {
    if (HasCacheTu(tu)) continue;
    Log::Info("{} CheckFillCacheGap {} {}", TAG, NameOf(type), tu);
    CacheTu(tu, type);
    co_await Seconds(kGapFillSeconds);
  }
}

void KovraTuCache::Dump() const {
  const auto dumpKind = [this](CacheTuType type, const char* name, const char* sync) {
    if (type != reward) Log::Info("{} ------------------------------------------------ ", TAG);
    const Kind& kind = KindOf(type);
    for (const int tu : kind.units) {
      Log::Info("{} {} {} Cached:{} last {} at {}", TAG, name, tu, CachedText(tu), sync,
                ReadTimestampS(kind.stamps.contains(tu) ? kind.stamps.at(tu) : 0));
    }
  };
  Log::Info("{} -------------------DUMP------------------------- ", TAG);
  dumpKind(reward, "RewardTu", "Sync");
  dumpKind(fullscreen, "FullScreenTu", "Sync");
  dumpKind(interstitial, "InterstitialTu", "sync");
  dumpKind(native_tall, "NativeHighTu", "sync");
  dumpKind(native_short, "NativeWideTu", "sync");
  Log::Info("{} ---------------------------------------", TAG);
  Log::Info("{} Loading TU : {}", TAG, fmt::join(mLoadingTu, ","));
  Log::Info("{} -------------------END-------------------------- ", TAG);
}

std::string KovraTuCache::ReadTimestampS(int64_t timestamp) {
  return TimeUtil::DateTimeFromTimestampS(timestamp).ToString();
}

size_t KovraTuCache::IndexOf(CacheTuType type) {
  if (NameOf(type).empty()) throw Error("The argument \"type\" is out of range.");
  return static_cast<size_t>(type);
}

std::optional<CacheTuType> KovraTuCache::FirstKindWith(
    int tu, std::initializer_list<CacheTuType> order) const {
  for (const CacheTuType type : order) {
    if (Holds(KindOf(type).units, tu)) return type;
  }
  return std::nullopt;
}

}  // namespace modara
