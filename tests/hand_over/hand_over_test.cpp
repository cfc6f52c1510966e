// With the phone's threads running free. These are the tests to run under ThreadSanitizer.

#include <gmock/gmock.h>

#include <atomic>
#include <numeric>
#include <thread>

#include "bridge/ads/ad_listeners.h"
#include "bridge/ads/ad_manager.h"
#include "bridge/sdk/kovra.h"
#include "bridge/sdk/vantis_main_thread_dispatcher.h"
#include "bridge/sdk/vl_ad_manager.h"
#include "bridge/services/android/native_sample.h"
#include "engine/base/guard.h"
#include "engine/java/activity.h"
#include "host/host.h"
#include "support/engine_test.h"

namespace modara {
namespace {

using Dispatcher = VantisMainThreadDispatcher;
using testing::ElementsAre;

// Fixture whose host is not in lockstep, so callbacks arrive from other threads in their own time.
// Tests therefore wait with `Await` instead of counting frames. The `host` member is initialised
// before the constructor's body runs, so the host has started when the two singletons are first
// asked for.
class HandOverTest : public EngineTest {
 protected:
  HandOverTest() {
    Kovra::Instance();
    AdManager::Instance();
  }

  /// Runs frames until the other threads have done their part, or a real minute has passed.
  bool Await(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      RunFrames(1);
      std::this_thread::yield();
    }
    // Asked once more, so a condition met by the very last frame still counts.
    return condition();
  }

  /// An action that counts its runs, which must all be on the main loop.
  AdAction Count(int& runs) {
    // The thread is noted when `Count` is called, not when the action runs, so `Count` itself has
    // to be called on the main loop.
    return [&runs, mainThread = std::this_thread::get_id()] {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      ++runs;
    };
  }

  Host& host = Host::Start({}, {.lockstep = false, .journal = true});
};

TEST_F(HandOverTest, BothQueuesKeepEachThreadsOrderAndLoseNothing) {
  constexpr int kCount = 2000;
  std::vector<int> seen[4];
  // Each producer fills two lists, one by way of each queue: `produce(0)` fills 0 and 1,
  // `produce(2)` fills 2 and 3. The lists have no lock; they rely on both queues running their
  // actions on the main loop, where `Await` reads the sizes.
  const auto produce = [&](int first) {
    for (int i = 0; i < kCount; ++i) {
      Dispatcher::Instance().Enqueue([&seen, first, i] { seen[first].push_back(i); });
      AdManager::PostAction([&seen, first, i] { seen[first + 1].push_back(i); });
    }
  };
  Kovra::Instance().Ads().runInWorkThread([&] { produce(0); });
  RunOnActivity([&](const JavaObject&) { produce(2); });
  ASSERT_TRUE(Await([&] {
    return std::all_of(seen, seen + 4, [](const auto& some) { return some.size() == kCount; });
  }));

  // Comparing with 0 to 1999 in sequence catches a lost, repeated or reordered action in any of
  // the four lists.
  std::vector<int> expected(kCount);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_THAT(seen, testing::Each(expected));
}

TEST_F(HandOverTest, AdsOfEveryThreadRouteAnswerOnTheMainLoopWhileSettingsChange) {
  constexpr int kRounds = 50;
  int loads = 0, shown = 0, ended = 0, nativeShown = 0;
  for (int round = 1; round <= kRounds; ++round) {
    VLAdManager::loadRewardedVideoAd(
        1, std::make_shared<KVAdLoadListener>(Count(loads), nullptr, false));
    VLAdManager::loadNativeAd(2, {},
                              std::make_shared<KVAdLoadListener>(Count(loads), nullptr, false));
    host.Set("login", JsonView::Parse(round % 2 ? "true" : "false", "test"));
    // Each round starts two loads, one rewarded and one native, so round 3 waits for a total of 6.
    ASSERT_TRUE(Await([&] { return loads == 2 * round; }));

    VLAdManager::showRewardedVideoAd(
        1, std::make_shared<KVRewardAdCallback>(ShowOutcome(Count(ended), nullptr, Count(shown))));
    VLAdManager::showNativeAd(
        "view", 2, "layout", 0, 0, {},
        std::make_shared<KVAdNativeListener>(nullptr, Count(nativeShown), nullptr, nullptr));
    // The answer is dropped on purpose: taking the journal keeps its entries from piling up over
    // the rounds.
    host.TakeJournal();
    ASSERT_TRUE(Await([&] { return ended == round && nativeShown == round; }));
  }
  EXPECT_EQ(shown, kRounds);
}

// The first action queues its successor while the queue is being drained, so that one lands behind
// the failing action and the one that pushes 1. The order 1, 2 after a single frame shows that the
// drain picks up late arrivals and goes on past an exception.
TEST_F(HandOverTest, TheDispatcherRunsWhatActionsQueueInTheSameFrameAndSurvivesAFailure) {
  std::vector<int> order;
  Dispatcher::Enqueue([&] { Dispatcher::Enqueue([&] { order.push_back(2); }); });
  Dispatcher::Enqueue([] { throw Error("one action"); });
  Dispatcher::Enqueue([&] { order.push_back(1); });
  RunFrames(1);
  EXPECT_THAT(order, ElementsAre(1, 2));
  EXPECT_THAT(TakeEscapedExceptions(), ElementsAre(testing::HasSubstr("one action")));

  Dispatcher::Instance().Object().Destroy();
  RunFrames(1);
  EXPECT_THROW(Dispatcher::Instance(), Error);
}

// Unlike the dispatcher, this queue stops draining at an exception. The null action is passed over
// without a failure of its own, the second one throws, and the third waits. In the next frame the
// third runs and so does the action it posts, which brings `runs` to 1.
TEST_F(HandOverTest, AFailureEndsTheAdQueuesDrainUntilTheNextFrame) {
  int runs = 0;
  AdManager::PostAction(nullptr);
  AdManager::PostAction([] { throw Error("one action"); });
  AdManager::PostAction([&] { AdManager::PostAction(Count(runs)); });
  RunFrames(1);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(TakeEscapedExceptions().size(), 1);
  RunFrames(1);
  EXPECT_EQ(runs, 1);
}

TEST(TokenEventTest, HandlersComeAndGoOnEveryThreadWhileTheTokenIsRaised) {
  constexpr int kRaises = 500;
  TokenEvent& found = NativeSample::Instance().loadAuthorTokenSucces;
  std::atomic<int> heard = 0;
  // Added before any thread starts and removed after all have joined, so this handler must hear
  // each of the 500 raises, however the others come and go.
  const int kept = found.Add([&heard](const std::string& token) { heard += token == "t"; });
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t) {
    threads.emplace_back([&found] {
      for (int i = 0; i < kRaises; ++i) found.Remove(found.Add([](const std::string&) {}));
    });
  }
  threads.emplace_back([] {
    for (int i = 0; i < kRaises; ++i) NativeSample::Instance().loadTokenSuccess("t");
  });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(heard, kRaises);
  found.Remove(kept);
  // With the kept handler gone, one left over here would mean that an `Add` or `Remove` was lost
  // between the threads.
  EXPECT_FALSE(found.HasHandlers());
}

TEST_F(HandOverTest, QuittingWhileTheThreadsAreCallingBackIsOrderly) {
  int loads = 0;
  const auto load = [&] {
    VLAdManager::loadRewardedVideoAd(
        1, std::make_shared<KVAdLoadListener>(Count(loads), nullptr, false));
  };
  load();
  ASSERT_TRUE(Await([&] { return loads == 1; }));
  for (int i = 0; i < 2000; ++i) load();
  // The engine goes while many of the 2000 loads may still be under way. It is reset here, not
  // left to the fixture, because the callbacks hold a reference to `loads`, which ends with this
  // function.
  engine.reset();
}

}  // namespace
}  // namespace modara
