/*
 * Passes consent and lists of ad units to the Java side by naming classes and methods at run time.
 * The registration methods all go through WithMediation, which fetches the mediation manager for
 * each operation and turns a Java exception into a log line. SetPrivacyPolicyState does not use
 * that wrapper, so a JavaError there reaches its caller.
 */
#include "bridge/ads/ads_ext.h"

#include "bridge/sdk/java_names.h"
#include "bridge/sdk/kovra.h"
#include "engine/base/log.h"

namespace modara {
namespace {

constexpr int kMaxPidRequests = 120;

// Builds a Java object whose method calls are answered by the lambda. The limit is captured by
// value because Java can call after this function has returned.
JavaObject CacheTuRequestStrategy(int maxPid) {
  return JavaObject::Proxy("com.quentari.android.mediation.api.CacheTuRequestStrategy",
                           [maxPid](std::string_view method, JavaArguments) -> JavaValue {
                             if (method == "applyStrategy") return true;
                             if (method == "getMaxPidRequests") return maxPid;
                             return nullptr;
                           });
}

}  // namespace

AdsExt::AdsExt() : mNativeAds(Kovra::OpenModule("morvane")) {}

void AdsExt::SetPrivacyPolicyState(bool hasAccepted) const {
  Log::Info("SetPrivacyPolicyState called {}", hasAccepted ? "True" : "False");
  JavaObject::New(kVordaClass).CallStatic("setPrivacyPolicyState", hasAccepted);
  JavaObject::New("com.veltra.business.vorda$Ext").CallStatic("initAfterPrivacyPolicyAccepted");
}

void AdsExt::CreateIncentiveSource(const std::vector<int>& tuArray) const {
  WithMediation("CreateIncentiveSource", "error", [&](const JavaObject& mediation) {
    // An exception ends the loop: if 2 fails in {1, 2, 3}, 1 stays registered and 3 is never
    // tried.
    for (const int tu : tuArray) mediation.Call("createIncentiveSource", tu);
  });
}

void AdsExt::CreatePopupSource(const std::vector<int>& tuArray) const {
  WithMediation("CreatePopupSource", "error", [&](const JavaObject& mediation) {
    for (const int tu : tuArray) mediation.Call("createPopupSource", tu);
  });
}

void AdsExt::CreateStripSource(const std::vector<int>& tuArray) const {
  WithMediation("CreateStripSource", "error ", [&](const JavaObject& mediation) {
    for (const int tu : tuArray) mediation.Call("createStripSource", tu);
  });
}

void AdsExt::CreateEmbeddedSource(const std::vector<int>& tuArray) const {
  WithMediation("CreateEmbeddedSource", "error", [&](const JavaObject& mediation) {
    for (const int tu : tuArray) mediation.Call("createEmbeddedSource", tu, 1);
  });
}

void AdsExt::SetCacheTuList(const std::vector<int>& tuList) const {
  WithMediation("SetCacheTuList", "error", [&](const JavaObject& mediation) {
    mediation.Call("setCacheTuList", Utility::ToJavaAnyList(tuList),
                   CacheTuRequestStrategy(kMaxPidRequests));
  });
}

// Runs the work before returning, which is why the callers' lambdas may capture by reference.
// Fetching the manager is inside the try as well; exceptions other than JavaError pass through.
void AdsExt::WithMediation(const char* operation, const char* errorWord,
                           const std::function<void(const JavaObject& mediation)>& work) const {
  Log::Info("{} called", operation);
  try {
    work(mNativeAds.Call<JavaObject>("getMediationManager"));
  } catch (const JavaError& error) {
    Log::Error("{} {}{}", operation, errorWord, error.what());
  }
}

}  // namespace modara
