#include "bridge/sdk/ad_proxies.h"

#include "bridge/sdk/log_util.h"
#include "bridge/sdk/vantis_main_thread_dispatcher.h"

namespace modara {
namespace {

using Listener = std::function<void(std::string_view method, JavaArguments arguments)>;

JavaObject Listen(std::string_view interfaceName, Listener listener) {
  return JavaObject::Proxy(interfaceName, [listener = std::move(listener)](
                                              std::string_view method, JavaArguments arguments) {
    listener(method, arguments);
    return JavaValue();
  });
}

template <class Target, class Method, class... Arguments>
void HandOver(const std::shared_ptr<Target>& target, Method method, Arguments... arguments) {
  if (!target) return;
  VantisMainThreadDispatcher::Instance().Enqueue([=] { (*target.*method)(arguments...); });
}

Listener Fetched(Ads::OnFetch target, std::string_view successMethod = "onSuccess") {
  return [target = std::move(target), successMethod](std::string_view method, JavaArguments) {
    if (method == successMethod) HandOver(target, &Ads::IOnFetchCallback::onSuccess);
    if (method == "onFailed") HandOver(target, &Ads::IOnFetchCallback::onFailed);
  };
}

Listener ViewEvents(Ads::OnShown shown, Ads::OnClick click, Ads::OnClose close) {
  return [=](std::string_view method, JavaArguments) {
    if (method == "onShown" && shown) shown->onShown();
    if (method == "onClick" && click) click->onClick();
    if (method == "onClose" && close) close->onClose();
  };
}

}  // namespace

JavaObject AdProxies::OnRewardAdFetchCallback(Ads::OnFetch target) {
  return Listen(
      "com.veltra.business.func.morvane.MorvaneManager$OnIncentiveMaterialFetchCallback",
      [fetched = Fetched(std::move(target))](std::string_view method, JavaArguments arguments) {
        LogUtil::LogInfo("Ads", fmt::format("OnRewardAdFetchCallback {}", method));
        fetched(method, arguments);
      });
}

JavaObject AdProxies::OnInterstitialAdFetchCallback(Ads::OnFetch target) {
  return Listen("com.veltra.business.func.morvane.MorvaneManager$OnPopupMaterialFetchCallback",
                Fetched(std::move(target)));
}

JavaObject AdProxies::OnNativeAdFetchCallback(Ads::OnFetch target) {
  return Listen("com.veltra.business.func.morvane.MorvaneManager$OnEmbeddedMaterialFetchCallback",
                Fetched(std::move(target)));
}

JavaObject AdProxies::OnBannerAdFetchCallback(Ads::OnFetch target) {
  return Listen("com.veltra.business.func.morvane.MorvaneManager$OnStripMaterialFetchCallback",
                Fetched(std::move(target)));
}

JavaObject AdProxies::LoadMaterialCallBack(Ads::OnFetch target) {
  return Listen("com.quentari.android.mediation.api.LoadMaterialCallBack",
                Fetched(std::move(target), "onFinished"));
}

JavaObject AdProxies::OnAdClickCallback(Ads::OnClick target) {
  return Listen("com.quentari.android.mediation.api.OnMaterialClickListener",
                [target = std::move(target)](std::string_view method, JavaArguments) {
                  if (method == "onMaterialClick")
                    HandOver(target, &Ads::IOnClickCallback::onClick);
                });
}

JavaObject AdProxies::OnAdCloseCallback(Ads::OnClose target) {
  return Listen("com.quentari.android.mediation.api.OnMaterialCloseListener",
                [target = std::move(target)](std::string_view method, JavaArguments) {
                  if (method == "onMaterialClose")
                    HandOver(target, &Ads::IOnCloseCallback::onClose);
                });
}

JavaObject AdProxies::OnAdRewardCallback(Ads::OnReward target) {
  return Listen("com.quentari.android.mediation.api.IIncentiveMaterialListener",
                [target = std::move(target)](std::string_view method, JavaArguments arguments) {
                  if (method != "onRewarded") return;
                  const auto* currency = std::get_if<std::string>(&arguments[1]);
                  HandOver(target, &Ads::IOnRewardCallback::onReward, std::get<float>(arguments[0]),
                           currency ? *currency : std::string());
                });
}

JavaObject AdProxies::VLBannerAdListener(Ads::OnShown shown, Ads::OnClick click,
                                         Ads::OnClose close) {
  return Listen("com.veltra.business.ad.VLAdManager$VLBannerAdListener",
                ViewEvents(std::move(shown), std::move(click), std::move(close)));
}

JavaObject AdProxies::VLNativeAdListener(Ads::OnShown shown, Ads::OnClick click,
                                         Ads::OnClose close) {
  return Listen("com.veltra.business.ad.VLAdManager$VLNativeAdListener",
                ViewEvents(std::move(shown), std::move(click), std::move(close)));
}

}  // namespace modara
