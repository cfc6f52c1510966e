/*
 * Pins down what crosses from the game to the phone's SDK: the method, its arguments in order and
 * the thread it runs on. Calls runs one action and turns the phone's journal into a line of text,
 * which two tables compare with the expected one. The remaining tests look at how a dictionary is
 * converted, which check stops a show first and how a log line is written. A change to a wrapper's
 * signature or thread shows up here as a changed text.
 */
#include "bridge/ads/ads_ext.h"
#include "bridge/sdk/kovra.h"
#include "bridge/sdk/log_util.h"
#include "bridge/sdk/vl_ad_manager.h"
#include "bridge/services/android/android_util.h"
#include "bridge/services/android/native_sample.h"
#include "bridge/services/crash_reporter.h"
#include "bridge/support/bridge_test.h"

namespace modara {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SdkTest : public BridgeTest {
 protected:
  /// What reaches the phone, as `thread method[arguments]`, with class names cut to their last
  /// part.
  std::string Calls(const std::function<void()>& action) {
    // Throws away what the fixture or an earlier case has left, so only the action's own calls are
    // listed.
    host->TakeJournal();
    action();
    // Lets calls that were posted to another thread arrive before the journal is read.
    RunFrames(1);
    std::string calls;
    for (const JournalEntry& call : host->TakeJournal()) {
      std::string arguments;
      for (const JsonView& argument : call.args.Elements()) {
        // A string is used without quotes and anything else as its JSON, so a list appears as
        // [3,4] and an absent object as null.
        std::string text = argument.IsString() ? argument.As<std::string>() : argument.Dump();
        // Cuts after the last dot or dollar sign, so a nested class such as com.a.Outer$Inner
        // becomes Inner.
        if (text.starts_with("com.")) text.erase(0, text.find_last_of(".$") + 1);
        arguments += (arguments.empty() ? "" : ",") + text;
      }
      calls += fmt::format("{}{} {}({})", calls.empty() ? "" : "; ", call.thread, call.method,
                           arguments);
    }
    return calls;
  }

  const Ads& ads = Kovra::Instance().Ads();
};

TEST_F(SdkTest, EveryAdCallHasItsNameArgumentsAndThread) {
  // The fraction shows that sizes are cut and not rounded: 350.7 arrives as 350. The height of 0
  // stays 0 for a banner but arrives as -2 for a native ad.
  const VLSizeModel size{350.7f, 0};
  // Requests and fetches run on the executor, shows and the icon click on the ui thread, and the
  // other queries on main. Where a wrapper makes two calls, as requestAdsByNative does to set the
  // template size first, their order is part of the expected text. Giving showAdByReward its last
  // argument also changes the call: the activity is then passed in front, while the short form
  // leaves it out and sends true.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { ads.Request(1, 9); }, "executor requestMaterialBySourceName(1)"},
      {[&] { ads.requestAdsByBanner(1, size, {}); },
       "executor requestMaterialBySourceName(1,LoadMaterialCallBack)"},
      {[&] { ads.requestAdsByNative(1, {}, {}); },
       "main setTemplateSize(1,960.0,0.0); "
       "executor requestMaterialBySourceName(1,LoadMaterialCallBack)"},
      {[&] { ads.fetchRewardAdByNet(1, {}); },
       "executor fetchIncentiveMaterialByNet(1,OnIncentiveMaterialFetchCallback)"},
      {[&] { ads.fetchInterstitialAdByNet(1, {}); },
       "executor fetchPopupMaterialByNet(1,OnPopupMaterialFetchCallback)"},
      {[&] { ads.fetchNativeAdByNet(1, {}); },
       "executor fetchEmbeddedMaterialByNet(1,OnEmbeddedMaterialFetchCallback)"},
      {[&] { ads.fetchBannerAdByNet(1, {}); },
       "executor fetchStripMaterialByNet(1,OnStripMaterialFetchCallback)"},
      {[&] { ads.fetchIconAdByNet(1, {}); },
       "executor fetchIconAdByNet(1,OnEmbeddedMaterialFetchCallback)"},
      {[&] {
         // A list crosses as one array argument. In the next case nullopt is answered with 0 and
         // nothing reaches the phone.
         ads.getHighestEcpmMaterialSpace(std::vector{3, 4});
       },
       "main getHighestEcpmMaterialSpace([3,4])"},
      {[&] { EXPECT_EQ(ads.getHighestEcpmMaterialSpace(std::nullopt), 0); }, ""},
      {[&] { ads.getCurrentIconAdImageUrl(1); }, "main getCurrentIconAdImageUrl(1)"},
      {[&] { ads.destroyIconAd(1); }, "main destroyIconAd(1)"},
      {[&] { ads.clickOnCurrentIconAd(1); }, "ui clickOnCurrentIconAd(1,MainActivity)"},
      {[&] { ads.showAdByReward(2, {}, {}, {}, {}, false); },
       "ui showIncentive(MainActivity,2,IIncentiveMaterialListener,OnMaterialClickListener,"
       "OnMaterialCloseListener,OnIncentiveMaterialFetchCallback,false)"},
      {[&] { ads.showAdByReward(2, {}, {}, {}, {}); },
       "ui showIncentive(2,IIncentiveMaterialListener,OnMaterialClickListener,"
       "OnMaterialCloseListener,OnIncentiveMaterialFetchCallback,true)"},
      {[&] { ads.showAdByInterstitial(2, {}, {}, {}, {}); },
       "ui showMaterialByPopup(2,OnMaterialClickListener,OnMaterialCloseListener,"
       "OnPopupMaterialFetchCallback,IIncentiveMaterialListener,true,null,null)"},
      {[&] { ads.showAdsByBanner(2, 1, size, {}, {}); },
       "ui showBannerAd(2,MainActivity,1,0,VLBannerAdListener)"},
      {[&] { ads.showAdsByNative("id", 2, "layout", 10.9f, 20.2f, size, {}, {}, {}); },
       "ui showNativeAd(id,2,MainActivity,layout,10,20,350,-2,VLNativeAdListener)"},
      {[&] { ads.showAdsByNative("id", 2, 2, 1, 2, {}, {}, {}, {}, "#fff", 3, 4); },
       "ui showNativeAd(id,2,MainActivity,1,2,-1,-2,feeds_banner,VLNativeAdListener,#fff,3,4)"},
      {[&] { ads.showAdsByNativeAsPopup(2, "layout", {}, {}, {}); },
       "ui showNativeAdByPopup(2,MainActivity,layout,VLNativeAdListener)"},
  };
  for (const auto& [action, expected] : cases) EXPECT_EQ(Calls(action), expected);
}

TEST_F(SdkTest, EveryOtherCallHasItsNameArgumentsAndThread) {
  const AdsExt& ext = AdsExt::Instance();
  const NativeSample& native = NativeSample::Instance();
  // An action may need several calls, joined here by "; " in the order they were made. Setting the
  // privacy state is followed by the initialisation even when the state is false, and a toast is
  // made and shown in two calls on the ui thread.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { Kovra::Instance().Usage().send(); }, "main send()"},
      {[] { Utility::GetChannelCode(); }, "main getChannelCode()"},
      {[&] { ext.SetPrivacyPolicyState(false); },
       "main setPrivacyPolicyState(false); main initAfterPrivacyPolicyAccepted()"},
      {[&] {
         // The manager has to be fetched before the list can be set on it; the list arrives as an
         // array with a strategy object behind it.
         ext.SetCacheTuList({1, 2});
       },
       "main getMediationManager(); main setCacheTuList([1,2],CacheTuRequestStrategy)"},
      {[&] { native.showNativeLoading(); }, "ui showLoading()"},
      {[&] { native.dismissNativeLoading(); }, "ui hideLoading()"},
      {[&] { native.showNativeToast("hi"); }, "ui makeText(MainActivity,hi,0); ui show()"},
      {AndroidUtil::JumpToGPStore, "ui JumpToGPStore()"},
      {AndroidUtil::OpenSystemAppSetting,
       R"(main getPackageName(); main startActivity({"action":"android.settings.SETTINGS",)"
       R"("data":"package:com.modara.game","category":"android.intent.category.DEFAULT",)"
       R"("flags":268435456,"component":"com.android.settings/)"
       R"(com.android.settings.applications.InstalledAppDetails"}))"},
      {CrashReporter::EnableExceptionHandler, "main enableExceptionHandler()"},
  };
  for (const auto& [action, expected] : cases) EXPECT_EQ(Calls(action), expected);
}

TEST_F(SdkTest, ADictionaryCrossesInOrderWithItsValuesBoxed) {
  // The keys are deliberately not in alphabetical order, so a sorted map on the way would be
  // noticed. 1 << 40 does not fit in 32 bits and must arrive as 1099511627776, while 0.5 and 0.25
  // are exact in binary and so have exact texts.
  Kovra::Instance().Usage().record("path", {{"z", 7},
                                            {"long", int64_t{1} << 40},
                                            {"float", 0.5f},
                                            {"double", 0.25},
                                            {"flag", true},
                                            {"none", nullptr},
                                            {"map", SdkDictionary{{"text", "x"}}}});
  EXPECT_THAT(TakeCalls({"record"}),
              ElementsAre(R"(record["path",{"z":7,"long":1099511627776,"float":0.5,"double":0.25,)"
                          R"("flag":true,"none":null,"map":{"text":"x"}}])"));
}

TEST_F(SdkTest, TheShowGateAsksForTheCacheBeforeTheNetwork) {
  // Unit 5 is cached while the network is still up; unit 6 is never loaded.
  VLAdManager::loadBannerAd(5, {}, nullptr);
  RunSeconds(1);
  SetHost("network", "false");
  VLAdManager::showBannerAd(5, BannerShowType::Top, {}, nullptr);
  // The network is down for this unit too, yet the complaint is about the cache, which proves that
  // the cache is asked first.
  VLAdManager::showRewardedVideoAd(6, nullptr);
  RunFrames(1);
  EXPECT_THAT(logged, ElementsAre("5 onSuccess(Fetch)", "5 onShowFailedVLAD_ERROR_NO_NETWORK",
                                  "6 onShowFailedVLAD_ERROR_NO_CACHE"));
  // A refused show must stop in the game and not reach the phone.
  EXPECT_THAT(TakeCalls({"showBannerAd", "showIncentive"}), testing::IsEmpty());
}

TEST_F(SdkTest, ALogLineIsStampedAndTagged) {
  LogUtil::LogInfo("Ads", "hello");
  // Other lines may be logged as well, so only the presence of this one is required.
  EXPECT_THAT(logged, Contains("2024-01-01 12:00:00 I/Ads: hello"));
}

}  // namespace
}  // namespace modara
