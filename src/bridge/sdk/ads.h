#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/sdk/vl_size_model.h"
#include "engine/java/java_object.h"

namespace modara {

/// Turns ad requests into calls of the SDK's Java ad module, each on the thread that the Java side
/// expects. It keeps no ad state. Any callback may be null.
///
/// Load, fetch, click, close and reward callbacks arrive on the main loop, except those of banners
/// and native ads, which arrive on a Java thread.
class Ads {
 public:
  struct IOnFetchCallback {
    virtual ~IOnFetchCallback() = default;
    virtual void onSuccess() = 0;
    virtual void onFailed() = 0;
  };
  struct IOnClickCallback {
    virtual ~IOnClickCallback() = default;
    virtual void onClick() = 0;
  };
  struct IOnCloseCallback {
    virtual ~IOnCloseCallback() = default;
    virtual void onClose() = 0;
  };
  struct IOnShownCallback {
    virtual ~IOnShownCallback() = default;
    virtual void onShown() = 0;
  };
  struct IOnRewardCallback {
    virtual ~IOnRewardCallback() = default;
    virtual void onReward(float amount, const std::string& currency) = 0;
  };

  using OnFetch = std::shared_ptr<IOnFetchCallback>;
  using OnClick = std::shared_ptr<IOnClickCallback>;
  using OnClose = std::shared_ptr<IOnCloseCallback>;
  using OnShown = std::shared_ptr<IOnShownCallback>;
  using OnReward = std::shared_ptr<IOnRewardCallback>;
  using Size = std::optional<VLSizeModel>;

  Ads();

  // Loads. They run later, in order, on the executor's thread.

  void Request_With_Callback(int sorellaId, OnFetch onFetch) const;
  void Request(int sorellaId, int type = 0) const;
  void requestAdsByBanner(int sorellaId, Size size, OnFetch onFetch) const;
  void requestAdsByNative(int sorellaId, Size size, OnFetch onFetch) const;
  void fetchRewardAdByNet(int sorellaId, OnFetch onFetch) const;
  void fetchInterstitialAdByNet(int sorellaId, OnFetch onFetch) const;
  void fetchNativeAdByNet(int sorellaId, OnFetch onFetch) const;
  void fetchBannerAdByNet(int sorellaId, OnFetch onFetch) const;
  void fetchIconAdByNet(int sorellaId, OnFetch onFetch) const;

  // Queries. They run at once.

  bool HasCache(int sorellaId) const;
  /// The candidate that the SDK values highest; 0 when there is no list.
  int getHighestEcpmMaterialSpace(const std::optional<std::vector<int>>& candidateTu) const;
  std::string getCurrentIconAdImageUrl(int sorellaId) const;
  void destroyIconAd(int sorellaId) const;

  // Shows. They run later, in order, on the UI thread. Places are pixels from the top left.

  void showAdByReward(int sorellaId, OnFetch onFetch, OnClick onClick, OnClose onClose,
                      OnReward onReward, bool record) const;
  void showAdByReward(int sorellaId, OnFetch onFetch, OnClick onClick, OnClose onClose,
                      OnReward onReward) const;
  void showAdByInterstitial(int sorellaId, OnFetch onFetch, OnClick onClick, OnClose onClose,
                            OnReward onReward, bool record = true) const;
  void showAdsByBanner(int sorellaId, int type, Size size, OnShown onShown, OnClick onClick) const;
  void removeAdsByBanner() const;
  void showAdsByNative(const std::string& uniqueId, int sorellaId,
                       const std::string& customLayoutName, float left, float top, Size size,
                       OnShown onShown, OnClick onClick, OnClose onClose) const;
  void showAdsByNative(const std::string& uniqueId, int sorellaId, int style, float left, float top,
                       Size size, OnShown onShown, OnClick onClick, OnClose onClose,
                       const std::string& borderBackground, int borderPadding,
                       int borderCorner) const;
  void showAdsByNativeAsPopup(int sorellaId, const std::string& customLayoutName, OnShown onShown,
                              OnClick onClick, OnClose onClose) const;
  void removeAdsByNative() const;
  void onNativeAdViewShown(const std::string& uniqueId) const;
  void onNativeAdViewHidden(const std::string& uniqueId) const;
  void clickOnCurrentIconAd(int sorellaId) const;

  void runInWorkThread(const JavaObject& runnable) const;
  void runInWorkThread(std::function<void()> action) const;
  void runInUiThread(const JavaObject& runnable) const;

 private:
  JavaObject mMorvane;
  JavaObject mActivity;
  JavaObject mVantisAdHelper;
  JavaObject mExecutorService;
};

}  // namespace modara
