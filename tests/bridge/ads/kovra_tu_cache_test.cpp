/*
 * Follows which ad units the cache loads and when, over simulated time. Start hands the cache its
 * parameter and notes the time, and the tests then read the phone's journal for load requests and
 * compare units and seconds. They cover the built-in queue and its refresh, lists replaced by the
 * parameter, faulty input and the reload after a unit is used. Reading the journal empties it, so
 * each check sees only the calls since the last one.
 */
#include "bridge/ads/kovra_tu_cache.h"

#include <nlohmann/json.hpp>

#include "bridge/ads/ad_manager.h"
#include "bridge/sdk/vl_ad_manager.h"
#include "bridge/support/bridge_test.h"
#include "engine/base/guard.h"
#include "engine/base/time.h"

namespace modara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KovraTuCacheTest : public BridgeTest {
 protected:
  void Start(std::string_view parameter = "") {
    // The parameter is itself JSON but travels as a string inside the outer object, so dump()
    // escapes its quotes.
    SetHost("params", Json{{"cache_tu_configure", parameter}}.dump());
    start = Time::Real();
    cache.Init(AdManager::Instance());
  }

  /// The loads since the journal was last taken, as `unit@seconds since the start`.
  Lines TakeLoads(int decimals = 0) {
    // Drops the calls of other methods for good, since the whole journal is taken. A request for
    // unit 893024 one second after Start reads "893024@1".
    Lines loads;
    for (const JournalEntry& call : host->TakeJournal()) {
      if (call.method != "requestMaterialBySourceName") continue;
      loads.push_back(
          fmt::format("{}@{:.{}f}", call.args.At(0).Dump(), call.time - start, decimals));
    }
    return loads;
  }

  KovraTuCache& cache = KovraTuCache::Instance();
  double start = 0;
};

TEST_F(KovraTuCacheTest, HalfAnHourHasTheQueueAndThenOneRefreshOfEachUnit) {
  Start();
  RunSeconds(1499);
  EXPECT_THAT(TakeLoads(), ElementsAre("893022@0", "893024@1", "893038@2", "893026@3", "893023@64",
                                       "893025@65", "893039@66", "893027@67"));

  // Completes 1800 s. The last unit, queued at 67, is refreshed by about 1572, and a second
  // refresh could not come before 3000, so each unit counts exactly once.
  RunSeconds(301);
  const std::map<int, double> queuedAt = {{893022, 0},  {893024, 1},  {893038, 2},  {893026, 3},
                                          {893023, 64}, {893025, 65}, {893039, 66}, {893027, 67}};
  std::map<int, int> refreshes;
  for (const JournalEntry& call : host->TakeJournal()) {
    if (call.method != "requestMaterialBySourceName") continue;
    const int tu = call.args.At(0).As<int>();
    // A stamp turns 1500 s old between two passes, so the refresh falls 1500 to 1505 s after the
    // load. 1502.5 with a tolerance of 3 covers that with half a second to spare on each side.
    ++refreshes[tu];
    // The first pass, of one every 5 s, after its stamp is 1500 s old.
    EXPECT_NEAR(call.time - start - queuedAt.at(tu), 1502.5, 3) << tu;
  }
  EXPECT_THAT(refreshes,
              testing::AllOf(testing::SizeIs(8), testing::Each(testing::Pair(testing::_, 1))));
}

TEST_F(KovraTuCacheTest, TheParameterReplacesTheListsThatItNames) {
  // An empty list or a null keeps the built-in units, as the interstitial list shows below. The
  // unit given twice creates two sources but is listed once.
  Start(R"({"rewarded_tu": [5, 5, 6], "feeded_tu": [7], "banner_tu": [8], "interstitial_tu": [],
            "full_screen_tu": null, "post_queue": [[]]})");
  EXPECT_THAT(
      TakeCalls({"createIncentiveSource", "createPopupSource", "createEmbeddedSource",
                 "createStripSource"}),
      ElementsAre("createIncentiveSource[5]", "createIncentiveSource[5]",
                  "createIncentiveSource[6]", "createEmbeddedSource[7,1]", "createStripSource[8]"));
  EXPECT_THAT(cache.GetCachedTuList(CacheTuType::reward), ElementsAre(5, 6));
  EXPECT_THAT(cache.GetCachedTuList(CacheTuType::interstitial), ElementsAre(893024, 893025));
  // Long enough to pass the second built-in group, which would begin at 64 s. The queue with one
  // empty group replaces it and loads nothing.
  RunSeconds(70);
  EXPECT_THAT(TakeLoads(), IsEmpty());

  cache.CacheTu(7, CacheTuType::native_short);
  EXPECT_THAT(TakeCalls({"setTemplateSize"}), ElementsAre("setTemplateSize[7,504.0,0.0]"));
}

TEST_F(KovraTuCacheTest, WithNoQueueTheBuiltInGroupsLoadTheUnitsThatAreLeft) {
  Start(R"({"rewarded_tu": [5]})");
  RunSeconds(10);
  // 893022 is no longer a rewarded unit, so it is skipped and the others move up a second each.
  // Unit 5 stands in no group and is not loaded.
  EXPECT_THAT(TakeLoads(), ElementsAre("893024@0", "893038@1", "893026@2"));
}

TEST_F(KovraTuCacheTest, AnUnreadableParameterIsReportedAndChangesNothing) {
  // The rewarded list is well formed, but the wrong type of banner_tu rejects the parameter as a
  // whole, so no source is created and the built-in queue starts.
  Start(R"({"rewarded_tu": [5], "banner_tu": "none"})");
  EXPECT_THAT(TakeCalls({"reportException", "createIncentiveSource"}),
              ElementsAre(testing::HasSubstr("LoadCacheTuConfigFromQv parse model error")));
  RunSeconds(0.5);
  EXPECT_THAT(TakeLoads(), ElementsAre("893022@0"));
}

TEST_F(KovraTuCacheTest, AUnitOfNoKindEndsTheQueue) {
  // Unit 9 is in no list. The error it raises stops the queue, so 893023 behind it is not loaded
  // either.
  Start(R"({"post_queue": [[893022, 9, 893023]]})");
  RunSeconds(5);
  EXPECT_THAT(TakeLoads(), ElementsAre("893022@0"));
  EXPECT_THAT(TakeEscapedExceptions(), ElementsAre(testing::HasSubstr("FindTuType error tu 9")));
}

TEST_F(KovraTuCacheTest, AUsedUnitIsLoadedAgainAndThenTheGapsOfItsKind) {
  VLAdManager::loadRewardedVideoAd(3, nullptr);
  RunSeconds(1);
  Start(R"({"rewarded_tu": [1, 2, 3, 4], "post_queue": []})");
  host->TakeJournal();
  // The type passed is banner, yet the gaps filled are those of the rewarded list that holds unit
  // 2. Unit 3 is left out because it was loaded before.
  cache.TryCacheTu(2, CacheTuType::banner);
  RunSeconds(5);
  EXPECT_THAT(TakeLoads(1), ElementsAre("2@0.0", "1@0.0", "4@0.8"));
}

}  // namespace
}  // namespace modara
