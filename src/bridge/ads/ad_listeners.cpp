/*
 * Turns callbacks of the SDK into actions on the ad manager's queue. Each override lets its base
 * class hear the notice first and then posts, and `AdManager::OnFrame` later runs what was posted,
 * in order. Loads also open and close the loading form through that queue, and full-screen shows
 * pass through `ShowOutcome`, which lets one ending through.
 */
#include "bridge/ads/ad_listeners.h"

#include <utility>

#include "bridge/ads/ad_manager.h"
#include "foundation/ui/ui_extension.h"

namespace modara {
namespace {

void OpenLoadingForm() { UIExtension::OpenUIForm(UIFormType::LoadingUI); }

void CloseLoadingForm() { UIExtension::CloseUIForm(UIFormType::LoadingUI); }

}  // namespace

KVAdLoadListener::KVAdLoadListener(AdAction onAdLoadSuc, AdAction onAdLoadFail, bool isShowLoading)
    : onAdLoadSuc(std::move(onAdLoadSuc)),
      onAdLoadFail(std::move(onAdLoadFail)),
      isShowLoading(isShowLoading) {
  // Creating the listener is what opens the form, and only a success or a failure closes it. As
  // the queue keeps its order, the form opens before it closes even if the load ends at once.
  if (isShowLoading) AdManager::PostAction(OpenLoadingForm);
}

void KVAdLoadListener::onSuccess() {
  VLAdLoadListener::onSuccess();
  // Posted in two steps, so that the form closes after the success action has run.
  if (isShowLoading) AdManager::PostAction([] { AdManager::PostAction(CloseLoadingForm); });
  // Queued behind the outer step, which then adds the closing behind this action.
  AdManager::PostAction(onAdLoadSuc);
}

void KVAdLoadListener::onFailed() {
  VLAdLoadListener::onFailed();
  // Here the form closes first, so it is already gone when the fail action runs.
  if (isShowLoading) AdManager::PostAction(CloseLoadingForm);
  AdManager::PostAction(onAdLoadFail);
}

ShowOutcome::ShowOutcome(AdAction onAdClose, AdAction onAdShowFail, AdAction onAdShowSuc)
    : onAdClose(std::move(onAdClose)),
      onAdShowFail(std::move(onAdShowFail)),
      onAdShowSuc(std::move(onAdShowSuc)) {}

void ShowOutcome::Shown() {
  // A notice that comes after the close would mute the sound for good.
  if (!ended) AdManager::PostAction(onAdShowSuc);
}

// The first ending wins: a failure followed by a close posts only the fail action. An empty action
// uses up the ending as well.
void ShowOutcome::End(const AdAction& action) {
  if (!std::exchange(ended, true)) AdManager::PostAction(action);
}

KVAdBannerListener::KVAdBannerListener(AdAction onClick, AdAction onShowFailed)
    : mOnClickAction(std::move(onClick)), mOnShowFailed(std::move(onShowFailed)) {}

void KVAdBannerListener::onShowFailed(VLAdError error) {
  VLBannerAdListener::onShowFailed(error);
  AdManager::PostAction(mOnShowFailed);
}

// A banner has no ending to guard, so each click posts the action again.
void KVAdBannerListener::onClick() {
  VLBannerAdListener::onClick();
  AdManager::PostAction(mOnClickAction);
}

// Each notice posts its own action, whatever came before; unlike `ShowOutcome`, a failure doesn't
// hold back a later close.
KVAdNativeListener::KVAdNativeListener(AdAction onClick, AdAction onShown, AdAction onShowFailed,
                                       AdAction onClose)
    : mOnClickAction(std::move(onClick)),
      mOnShownAction(std::move(onShown)),
      mOnShowFailed(std::move(onShowFailed)),
      mOnCloseAction(std::move(onClose)) {}

void KVAdNativeListener::onShowFailed(VLAdError error) {
  VLNativeAdListener::onShowFailed(error);
  AdManager::PostAction(mOnShowFailed);
}

void KVAdNativeListener::onShown() {
  VLNativeAdListener::onShown();
  AdManager::PostAction(mOnShownAction);
}

void KVAdNativeListener::onClick() {
  VLNativeAdListener::onClick();
  AdManager::PostAction(mOnClickAction);
}

void KVAdNativeListener::onClose() {
  VLNativeAdListener::onClose();
  AdManager::PostAction(mOnCloseAction);
}

}  // namespace modara
