/*
 * Takes the game's requests for ads and hands them to the helper that `Init` makes. Rewarded,
 * full-screen and info flow requests first check the network and settle on a position name for the
 * reports. Outcomes return as actions on a queue that is shared by the whole process and guarded
 * by a mutex; `OnFrame` empties it on the main loop. A message that the app has come to the
 * foreground can also start an ad, if the test group and the time away allow it.
 */
#include "bridge/ads/ad_manager.h"

#include <mutex>
#include <queue>

#include "bridge/ads/ad_config.h"
#include "bridge/ads/app_state_model.h"
#include "bridge/ads/kovra_helper.h"
#include "bridge/ads/kovra_tu_cache.h"
#include "bridge/sdk/kovra.h"
#include "bridge/services/tlog.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "foundation/util/game_util.h"
#include "framework/text.h"

namespace modara {
namespace {

std::mutex taskMutex;
std::queue<AdAction> taskQueue;

// Nothing means that the queue is empty, which differs from a queued action that is itself empty.
// The lock ends with this call, before the task runs; held any longer, it would deadlock a task
// that posts another.
std::optional<AdAction> NextTask() {
  const std::lock_guard lock(taskMutex);
  if (taskQueue.empty()) return std::nullopt;
  AdAction task = std::move(taskQueue.front());
  taskQueue.pop();
  return task;
}

// Reports the result under the ad's position each time, online or not, so a request should call it
// once.
bool CheckNetwork(const std::string& position) {
  const bool online = GameUtil::CheckNetworkOk();
  TLog::Add("network_available", {{"network_if", online ? 1 : 0}, {"ad_position", position}});
  if (!online) Log::Error("StartRewardAd network error");
  return online;
}

// A missing position is logged but doesn't stop the ad; the request goes on under a substitute
// name.
std::string PositionOrDefault(const std::string& position) {
  if (!position.empty()) return position;
  Log::Error("广告位置字段必填，用于埋点");
  return "unlock_event";
}

// The interval is a remote setting that arrives as text, "5" by default, and is compared in the
// unit of `duration`: 4 is too short, 5 is enough. Text that isn't a number means no ad.
bool WasAwayLongEnough(int64_t duration) {
  const std::string text = Kovra::Instance().ABTest().GetParamStringValue("open_ads_interval", "5");
  const std::optional<int> interval = ToInt(text);
  if (!interval) {
    Log::Warning("{} not show switch ad for interval {} parsed error!", kAdLogTag, text);
    return false;
  }
  if (duration < *interval) {
    Log::Warning("{} not show switch ad for duration {} < {}", kAdLogTag, duration, *interval);
    return false;
  }
  Log::Info("{} DO show switch ad for duration {} >= {}", kAdLogTag, duration, *interval);
  return true;
}

}  // namespace

void AdManager::Describe(Fields& fields) {
  fields.Handler("OnAppForeground", &AdManager::OnAppForeground);
}

// Has to run before any request that reaches `Helper()`, which throws otherwise.
void AdManager::Init() { helper = std::make_shared<KovraHelper>(); }

void AdManager::PostAction(AdAction action) {
  const std::lock_guard lock(taskMutex);
  taskQueue.push(std::move(action));
}

// Of the callbacks only the last two are used; the three unnamed ones are never called. The reward
// callback gets an empty text and a default `AdReward`, so it can tell that the ad was completed
// but nothing about the reward.
void AdManager::ShowRewardedAD(const std::string&, TextCallback, TextCallback, TextCallback,
                               RewardCallback rewardCallBack, FailCallback failCallBack,
                               const std::string& adPosition) {
  const AdAction done = [rewardCallBack] {
    if (rewardCallBack) rewardCallBack("", AdReward());
  };
  const AdAction fail = [failCallBack] {
    if (failCallBack) failCallBack("", 0);
  };
  StartRewardAd(AdConfig::TU_Reward_Common(), done, fail, true, adPosition);
}

void AdManager::StartRewardAd(int tu, AdAction onDoneCallback, AdAction onFailCallback,
                              bool showLoading, const std::string& position) {
  if (!CheckNetwork(position)) {
    // Runs inside the caller's own call, before the toast, and not through the queue. Callers must
    // be ready for the failure before this method returns.
    RunIfSet(onFailCallback);
    NetworkInvalidToastEvent.Emit();
    return;
  }
  const std::string adPosition = PositionOrDefault(position);
  Log::Info("[Ad]StartRewardAd: tu:[{}]", tu);
  // The manager may be gone when the request fails, so it is held by a `Ref`. The caller's action
  // runs either way, the toast only if the manager still exists.
  const AdAction failed = [self = Ref(this), onFailCallback] {
    RunIfSet(onFailCallback);
    if (self) self->AdFailedToastEvent.Emit();
  };
  Helper().StartRewardAd(tu, std::move(onDoneCallback), failed, showLoading, adPosition);
}

void AdManager::showInterstitialAD(const std::string& pm, TextCallback closeCallBack,
                                   bool checkCache) {
  // The loading form is for a wait that will really happen: the caller asked for the check, the
  // network is up and no full-screen ad is cached.
  const bool needLoading = checkCache && GameUtil::CheckNetworkOk() &&
                           !KovraTuCache::Instance().HasCachedTuForFullscreenAd();
  Log::Info("{} showInterstitialAD needLoading:{}", kAdLogTag, needLoading ? "True" : "False");
  ++interstitialsUnderWay;
  // Serves as both the done and the fail action, so the count goes down and the caller goes on
  // whether or not an ad was seen. The count stays right only if exactly one of the two runs per
  // request.
  const AdAction ended = [self = Ref(this), closeCallBack] {
    if (self) --self->interstitialsUnderWay;
    if (closeCallBack) closeCallBack("");
  };
  StartFullscreenAd(AdConfig::TU_Interstitial_Common(), {AdType::Interstitial, AdType::FullScreen},
                    ended, ended, needLoading, pm);
}

void AdManager::StartFullscreenAd(int tu, const std::vector<AdType>& adTypes,
                                  AdAction onDoneCallback, AdAction onFailCallback,
                                  bool showLoading, const std::string& position) {
  if (!CheckNetwork(position)) {
    // Posted, unlike in `StartRewardAd`, so the action runs from `OnFrame` after the caller has
    // returned. For an interstitial this is also what takes the count down again when offline.
    PostAction(std::move(onFailCallback));
    return;
  }
  const std::string adPosition = PositionOrDefault(position);
  Log::Info("[Ad]StartFullscreenAd: tu:[{}]", tu);
  Helper().StartFullScreenAd(tu, adTypes, std::move(onDoneCallback), std::move(onFailCallback),
                             showLoading, adPosition);
}

void AdManager::StartInfoFlowAd(int tu, const std::string& uniqueId, InfoFlowType type,
                                const AdRect& rect, AdAction onShow, AdAction onClick,
                                AdAction onAdClose, const std::string& position) {
  // Offline, none of the three actions is called, so the caller can't wait for one of them.
  if (!CheckNetwork(position)) return;
  const std::string adPosition = PositionOrDefault(position);
  Log::Info("[Ad]StartInfoFlowAd: tu:[{},uniqueId:{}]", tu, uniqueId);
  Helper().ShowInfoFlowAd(tu, uniqueId, type, rect, std::move(onShow), std::move(onClick),
                          std::move(onAdClose), adPosition);
}

void AdManager::HideInfoFlowAd(int tu, const std::string& uniqueId) {
  Log::Info("[Ad]HideInfoFlowAd: tu:[{},uniqueId:{}]", tu, uniqueId);
  Helper().HideInfoFlowAd(tu, uniqueId);
}

void AdManager::showBannerAD(const std::string& placement_id) {
  Helper().showBannerAd(0, 0, nullptr, placement_id);
}

// Banners go to the helper without the network check above, and the unnamed second argument has no
// effect.
void AdManager::StartBannerAd(int tu, const std::string&, AdAction onShown,
                              const std::string& position) {
  Helper().showBannerAd(tu, 0, std::move(onShown), position);
}

void AdManager::HideBannerAd(int tu) { Helper().hideBannerAd(tu); }

// Each test that fails ends the matter with a log line. Messages about going to the background
// arrive here too and are only logged. A missing helper is tolerated, since such a message may
// come before `Init`, where `Helper()` would throw.
void AdManager::OnAppForeground(const std::string& stateJson) {
  if (!ABTestManager::NeedShowSwitchAd()) {
    Log::Warning("{} no need show switch ad", kAdLogTag);
    return;
  }
  const std::optional<AppStateModel> state = AppStateModel::Parse(stateJson);
  if (!state) {
    Log::Warning("{} ignored a malformed foreground message", kAdLogTag);
    return;
  }
  if (!state->isForeground) {
    Log::Info("{} OnAppBackground with duration {}", kAdLogTag, state->duration);
    return;
  }
  Log::Info("{} prepare show switch ad", kAdLogTag);
  if (!WasAwayLongEnough(state->duration)) return;
  if (!helper) {
    Log::Warning("{} KovraHelp has not been initialized, can't show switch ad", kAdLogTag);
    return;
  }
  helper->StartFeedsAd(AdConfig::TU_Interstitial_Common(), "switch_foreground_ad", nullptr,
                       nullptr);
}

// Runs until the queue is empty, including actions posted by the ones just run. Steps posted from
// within a task thus finish in the same frame, but an action that always posts itself again would
// keep the frame from ending.
void AdManager::OnFrame() {
  while (const std::optional<AdAction> task = NextTask()) RunIfSet(*task);
}

KovraHelper& AdManager::Helper() const {
  if (!helper) throw Error("An ad was asked for before AdManager::Init.");
  return *helper;
}

}  // namespace modara
