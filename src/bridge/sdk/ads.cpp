#include "bridge/sdk/ads.h"

#include "bridge/sdk/ad_proxies.h"
#include "bridge/sdk/kovra.h"
#include "bridge/sdk/log_util.h"
#include "engine/java/activity.h"

namespace modara {
namespace {

constexpr VLSizeModel kDefaultTemplateSize{960, 0};
// The Android layout sizes "as wide as the parent" and "as high as the content".
constexpr int kMatchParent = -1;
constexpr int kWrapContent = -2;

/// A runnable that makes one call later, with the arguments as they are now.
template <class... Arguments>
JavaObject Later(const JavaObject& target, const char* method, Arguments... arguments) {
  return JavaObject::Runnable([=] { target.Call(method, arguments...); });
}

template <class... Arguments>
JavaObject LaterStatic(const JavaObject& target, const char* method, Arguments... arguments) {
  return JavaObject::Runnable([=] { target.CallStatic(method, arguments...); });
}

int ViewWidth(const Ads::Size& size) {
  return size && size->width > 0 ? static_cast<int>(size->width) : kMatchParent;
}

int ViewHeight(const Ads::Size& size) {
  return size && size->height > 0 ? static_cast<int>(size->height) : kWrapContent;
}

const char* StyleName(int style) {
  switch (style) {
    case 1: return "full_v2";
    case 2: return "feeds_banner";
    case 3: return "full_v6";
    case 4: return "full_bottom";
    default: return "default";
  }
}

}  // namespace

Ads::Ads()
    : mMorvane(Kovra::OpenModule("morvane")),
      mActivity(CurrentActivity()),
      mVantisAdHelper(JavaObject::New("com.veltra.business.func.morvane.VantisAdHelper")),
      mExecutorService(JavaObject::Class("java.util.concurrent.Executors")
                           .CallStatic<JavaObject>("newSingleThreadExecutor")) {}

void Ads::Request_With_Callback(int sorellaId, OnFetch onFetch) const {
  runInWorkThread(Later(mMorvane, "requestMaterialBySourceName", sorellaId,
                        AdProxies::LoadMaterialCallBack(std::move(onFetch))));
}

void Ads::Request(int sorellaId, int) const {
  runInWorkThread(Later(mMorvane, "requestMaterialBySourceName", sorellaId));
}

void Ads::requestAdsByBanner(int sorellaId, Size, OnFetch onFetch) const {
  Request_With_Callback(sorellaId, std::move(onFetch));
}

void Ads::requestAdsByNative(int sorellaId, Size size, OnFetch onFetch) const {
  const VLSizeModel templateSize = size.value_or(kDefaultTemplateSize);
  mMorvane.Call("setTemplateSize", sorellaId, templateSize.width, templateSize.height);
  Request_With_Callback(sorellaId, std::move(onFetch));
}

void Ads::fetchRewardAdByNet(int sorellaId, OnFetch onFetch) const {
  runInWorkThread(Later(mMorvane, "fetchIncentiveMaterialByNet", sorellaId,
                        AdProxies::OnRewardAdFetchCallback(std::move(onFetch))));
}

void Ads::fetchInterstitialAdByNet(int sorellaId, OnFetch onFetch) const {
  LogUtil::LogInfo("AdsLog", "fetchInterstitialAdByNet Begin");
  runInWorkThread(Later(mMorvane, "fetchPopupMaterialByNet", sorellaId,
                        AdProxies::OnInterstitialAdFetchCallback(std::move(onFetch))));
}

void Ads::fetchNativeAdByNet(int sorellaId, OnFetch onFetch) const {
  runInWorkThread(Later(mMorvane, "fetchEmbeddedMaterialByNet", sorellaId,
                        AdProxies::OnNativeAdFetchCallback(std::move(onFetch))));
}

void Ads::fetchBannerAdByNet(int sorellaId, OnFetch onFetch) const {
  runInWorkThread(Later(mMorvane, "fetchStripMaterialByNet", sorellaId,
                        AdProxies::OnBannerAdFetchCallback(std::move(onFetch))));
}

void Ads::fetchIconAdByNet(int sorellaId, OnFetch onFetch) const {
  runInWorkThread(LaterStatic(mVantisAdHelper, "fetchIconAdByNet", sorellaId,
                              AdProxies::OnNativeAdFetchCallback(std::move(onFetch))));
}

bool Ads::HasCache(int sorellaId) const { return mMorvane.Call<bool>("hasCache", sorellaId); }

int Ads::getHighestEcpmMaterialSpace(const std::optional<std::vector<int>>& candidateTu) const {
  if (!candidateTu) return 0;
  return mMorvane.Call<int>("getHighestEcpmMaterialSpace", Utility::ToJavaAnyList(*candidateTu));
}

std::string Ads::getCurrentIconAdImageUrl(int sorellaId) const {
  return mVantisAdHelper.CallStatic<std::string>("getCurrentIconAdImageUrl", sorellaId);
}

void Ads::destroyIconAd(int sorellaId) const {
  mVantisAdHelper.CallStatic("destroyIconAd", sorellaId);
}

void Ads::showAdByReward(int sorellaId, OnFetch onFetch, OnClick onClick, OnClose onClose,
                         OnReward onReward, bool record) const {
  runInUiThread(Later(mMorvane, "showIncentive", mActivity, sorellaId,
                      AdProxies::OnAdRewardCallback(std::move(onReward)),
                      AdProxies::OnAdClickCallback(std::move(onClick)),
                      AdProxies::OnAdCloseCallback(std::move(onClose)),
                      AdProxies::OnRewardAdFetchCallback(std::move(onFetch)), record));
}

void Ads::showAdByReward(int sorellaId, OnFetch onFetch, OnClick onClick, OnClose onClose,
                         OnReward onReward) const {
  runInUiThread(Later(mMorvane, "showIncentive", sorellaId,
                      AdProxies::OnAdRewardCallback(std::move(onReward)),
                      AdProxies::OnAdClickCallback(std::move(onClick)),
                      AdProxies::OnAdCloseCallback(std::move(onClose)),
                      AdProxies::OnRewardAdFetchCallback(std::move(onFetch)), true));
}

void Ads::showAdByInterstitial(int sorellaId, OnFetch onFetch, OnClick onClick, OnClose onClose,
                               OnReward onReward, bool record) const {
  runInUiThread(Later(
      mMorvane, "showMaterialByPopup", sorellaId, AdProxies::OnAdClickCallback(std::move(onClick)),
      AdProxies::OnAdCloseCallback(std::move(onClose)),
      AdProxies::OnInterstitialAdFetchCallback(std::move(onFetch)),
      AdProxies::OnAdRewardCallback(std::move(onReward)), record, nullptr, nullptr));
}

void Ads::showAdsByBanner(int sorellaId, int type, Size, OnShown onShown, OnClick onClick) const {
  runInUiThread(
      LaterStatic(mVantisAdHelper, "showBannerAd", sorellaId, mActivity, type, 0,
                  AdProxies::VLBannerAdListener(std::move(onShown), std::move(onClick), nullptr)));
}

void Ads::removeAdsByBanner() const {
  runInUiThread(LaterStatic(mVantisAdHelper, "removeBannerAd", mActivity));
}

void Ads::showAdsByNative(const std::string& uniqueId, int sorellaId,
                          const std::string& customLayoutName, float left, float top, Size size,
                          OnShown onShown, OnClick onClick, OnClose onClose) const {
  runInUiThread(LaterStatic(
      mVantisAdHelper, "showNativeAd", uniqueId, sorellaId, mActivity, customLayoutName,
      static_cast<int>(left), static_cast<int>(top), ViewWidth(size), ViewHeight(size),
      AdProxies::VLNativeAdListener(std::move(onShown), std::move(onClick), std::move(onClose))));
}

void Ads::showAdsByNative(const std::string& uniqueId, int sorellaId, int style, float left,
                          float top, Size size, OnShown onShown, OnClick onClick, OnClose onClose,
                          const std::string& borderBackground, int borderPadding,
                          int borderCorner) const {
  runInUiThread(LaterStatic(
      mVantisAdHelper, "showNativeAd", uniqueId, sorellaId, mActivity, static_cast<int>(left),
      static_cast<int>(top), ViewWidth(size), ViewHeight(size), StyleName(style),
      AdProxies::VLNativeAdListener(std::move(onShown), std::move(onClick), std::move(onClose)),
      borderBackground, borderPadding, borderCorner));
}

void Ads::showAdsByNativeAsPopup(int sorellaId, const std::string& customLayoutName,
                                 OnShown onShown, OnClick onClick, OnClose onClose) const {
  runInUiThread(LaterStatic(
      mVantisAdHelper, "showNativeAdByPopup", sorellaId, mActivity, customLayoutName,
      AdProxies::VLNativeAdListener(std::move(onShown), std::move(onClick), std::move(onClose))));
}

void Ads::removeAdsByNative() const {
  runInUiThread(LaterStatic(mVantisAdHelper, "removeNativeAd", mActivity));
}

void Ads::onNativeAdViewShown(const std::string& uniqueId) const {
  runInUiThread(LaterStatic(mVantisAdHelper, "onNativeAdViewShown", uniqueId));
}

void Ads::onNativeAdViewHidden(const std::string& uniqueId) const {
  runInUiThread(LaterStatic(mVantisAdHelper, "onNativeAdViewHidden", uniqueId, mActivity));
}

void Ads::clickOnCurrentIconAd(int sorellaId) const {
  runInUiThread(LaterStatic(mVantisAdHelper, "clickOnCurrentIconAd", sorellaId, mActivity));
}

void Ads::runInWorkThread(const JavaObject& runnable) const {
  mExecutorService.Call("execute", runnable);
}

void Ads::runInWorkThread(std::function<void()> action) const {
  runInWorkThread(JavaObject::Runnable(std::move(action)));
}

void Ads::runInUiThread(const JavaObject& runnable) const {
  mActivity.Call("runOnUiThread", runnable);
}

}  // namespace modara
