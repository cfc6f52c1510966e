/*
 * Drives ad requests from the game's call to the last callback against a simulated phone, whose
 * ads, network and parameters are set through SetHost. Callbacks and toasts add words to one
 * string, and analytics events are boiled down to a short code, so a request is judged by
 * comparing two strings. A table covers the kinds of ad in different states of cache and network,
 * and single tests cover the spinner, overlapping requests, throwing callers and late notices.
 * Nothing moves until frames are run, so the state must be prepared before the request and time
 * must pass before the check.
 */
#include <thread>

#include "bridge/ads/ad_config.h"
#include "bridge/ads/ad_listeners.h"
#include "bridge/ads/ad_manager.h"
#include "bridge/ads/kovra_tu_cache.h"
#include "bridge/sdk/vl_ad_manager.h"
#include "bridge/support/bridge_test.h"
#include "engine/base/guard.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "foundation/game_entry.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/ui_extension.h"
#include "framework/settings/setting_service.h"

namespace modara {
namespace {

using testing::ElementsAre;

class AdRequestTest : public BridgeTest {
 protected:
  AdRequestTest() {
    ABTestManager::InitAB();
    ads.Init();
    // The toast words carry their own leading space while Note adds one only between words. "fail
    // no-ad-toast" therefore also proves the order, since a toast before the callback would give "
    // no-ad-toast fail".
    ads.NetworkInvalidToastEvent.Listen(ads, [this] { answers += " network-toast"; });
    ads.AdFailedToastEvent.Listen(ads, [this] { answers += " no-ad-toast"; });
  }

  /// A callback of any signature that notes its word, and must run on the main loop.
  auto Note(std::string word) {
    // The thread is stored when the callback is made, on the test's own thread, and compared when
    // it is called. The callback holds the fixture by pointer, so it must not run after the test
    // ends.
    return [this, word, mainThread = std::this_thread::get_id()](const auto&...) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      answers += (answers.empty() ? "" : " ") + word;
    };
  }

  void AskRewarded() { ads.ShowRewardedAD("", {}, {}, {}, Note("reward"), Note("fail"), "place"); }

  // Only starts the load; time has to run before the unit is cached.
  static void Load(int tu) { VLAdManager::loadRewardedVideoAd(tu, nullptr); }

  static bool IsMuted(const char* group) { return SoundExtension::IsMuted(group); }
  static bool SpinnerShows() { return UIExtension::HasUIForm(UIFormType::LoadingUI); }

  /// The "show_if" of each point at a position, and a "w" for each waiting time.
  std::string TakePoints(const std::string& position) {
    std::string points;
    // Taking the events empties the list, so a second call sees only what came after the first.
    // The events "place show_if=2 ...", "place show_if=1 ..." and "reward_waiting_time ..." give
    // "21w" for the position "place".
    for (const std::string& event : TakeEvents()) {
      const std::string prefix = position + " show_if=";
      if (event.starts_with(prefix)) points += event[prefix.size()];
      if (event.starts_with("reward_waiting_time")) points += 'w';
    }
    return points;
  }

  AdManager& ads = AdManager::Instance();
  std::string answers;
};

// The order matters: the test treats the kinds up to Bidding as those that mute the game while
// their ad shows.
enum class Kind { Rewarded, Interstitial, Bidding, Foreground, Native, Banner };
enum class State { Cached, Uncached, Loading, NoFill, Offline, FailedShow };

struct Request {
  const char* name;
  Kind kind;
  State state;
  const char* answers;
  const char* points;
};

// Found by gtest through the namespace of Request, so a failure prints the row's name instead of
// its raw bytes.
void PrintTo(const Request& request, std::ostream* out) { *out << request.name; }

class AdTableTest : public AdRequestTest, public testing::WithParamInterface<Request> {
 protected:
  // Interstitial, bidding and foreground requests share one unit. The banner's 77 is simply the
  // unit that Ask passes on to StartBannerAd.
  static int UnitOf(Kind kind) {
    if (kind == Kind::Rewarded) return AdConfig::TU_Reward_Common();
    if (kind == Kind::Native) return AdConfig::TU_Native_Common;
    return kind == Kind::Banner ? 77 : AdConfig::TU_Interstitial_Common();
  }

  // The order of the steps makes the state. The ad settings come before the load so that the load
  // already meets them, and the network goes down after it so that an offline request still has a
  // loaded ad.
  void Prepare(State state, int tu) {
    if (state == State::NoFill) SetHost("ads", R"("none")");
    if (state == State::FailedShow) SetHost("ads", R"("fail-show")");
    if (state == State::Loading) {
      // No time is run after this, so the load is still under way when the request comes.
      KovraTuCache::Instance().CacheTu(tu, CacheTuType::reward);
    } else if (state != State::Uncached) {
      Load(tu);
      RunSeconds(1);
    }
    if (state == State::Offline) SetHost("network", "false");
  }

  // A foreground request takes no callback, which is why its rows expect no answer and are judged
  // by their points alone.
  void Ask(Kind kind, int tu) {
    switch (kind) {
      case Kind::Rewarded: return AskRewarded();
      case Kind::Interstitial:
      case Kind::Bidding: return ads.showInterstitialAD("place", Note("close"), true);
      case Kind::Foreground: return ads.OnAppForeground(R"({"isForeground":true,"duration":5})");
      case Kind::Banner: return ads.StartBannerAd(tu, "", Note("shown"), "place");
      case Kind::Native:
        return ads.StartInfoFlowAd(tu, "view", InfoFlowType::Type300x125, {10, 20, 300, 60},
                                   Note("shown"), Note("click"), Note("close"), "place");
    }
  }
};

TEST_P(AdTableTest, IsAnsweredOnceAndLeavesTheGameAsItWas) {
  const Request& request = GetParam();
  // The parameters must be in place before the request that reads them.
  if (request.kind == Kind::Bidding) SetHost("params", R"({"BIDDING_IF": "1"})");
  if (request.kind == Kind::Foreground) SetHost("params", R"({"open_ads_if": "1"})");
  const int tu = UnitOf(request.kind);
  Prepare(request.state, tu);
  // A gate stops the time until its ad is answered.
  Time::SetScale(0);

  Ask(request.kind, tu);
  bool muted = false;
  // Three seconds of frames leave room for the load, the show and the close. Checking after each
  // frame catches input that is blocked a frame too long, or a reward given while the ad still
  // covers the game.
  for (int frame = 0; frame < 3 / kFrameSeconds; ++frame) {
    RunFrames(1);
    // Set only if all three groups are silent in the same frame, and kept once set, because the
    // mute is over by the end of the loop.
    muted |= IsMuted("Music") && IsMuted("Sound") && IsMuted("UISound");
    ASSERT_EQ(Input::IsBlocked(), host->IsShowingAd());
    ASSERT_FALSE(host->IsShowingAd() && answers.starts_with("reward"));
  }

  // The whole text is compared, so a second answer fails the test just as a lost one does.
  EXPECT_EQ(answers, request.answers);
  EXPECT_EQ(TakePoints(request.kind == Kind::Foreground ? "switch_foreground_ad" : "place"),
            request.points);
  // Sound goes off only for the first three kinds, and only if the points begin with "21". "20" of
  // RewardedNoFill expects no mute, and neither does "21" of ForegroundCached.
  EXPECT_EQ(muted, request.kind <= Kind::Bidding && std::string(request.points).starts_with("21"));
  EXPECT_FALSE(IsMuted("Music") || IsMuted("Sound") || IsMuted("UISound"));
  EXPECT_FALSE(SpinnerShows());
  EXPECT_FALSE(Input::IsBlocked());
}

using enum Kind;
using enum State;
// An interstitial answers "close" in every state, so a caller that waits for it goes on even when
// no ad could be shown. A rewarded request tells its failures apart by the toast that follows
// "fail".
const Request kRequests[] = {
    {"RewardedCached", Rewarded, Cached, "reward", "21w"},
    {"RewardedUncached", Rewarded, Uncached, "reward", "21w"},
    {"RewardedLoading", Rewarded, Loading, "reward", "21w"},
    {"RewardedNoFill", Rewarded, NoFill, "fail no-ad-toast", "20"},
    {"RewardedOffline", Rewarded, Offline, "fail network-toast", ""},
    {"RewardedFailedShow", Rewarded, FailedShow, "fail no-ad-toast", "20"},
    {"InterstitialCached", Interstitial, Cached, "close", "21"},
    {"InterstitialUncached", Interstitial, Uncached, "close", "21"},
    {"InterstitialLoading", Interstitial, Loading, "close", "21"},
    {"InterstitialNoFill", Interstitial, NoFill, "close", "20"},
    {"InterstitialOffline", Interstitial, Offline, "close", ""},
    {"InterstitialFailedShow", Interstitial, FailedShow, "close", "20"},
    {"BiddingCached", Bidding, Cached, "close", "21"},
    {"BiddingLoading", Bidding, Loading, "close", "21"},
    {"BiddingNoFill", Bidding, NoFill, "close", "20"},
    {"BiddingFailedShow", Bidding, FailedShow, "close", "20"},
    {"ForegroundCached", Foreground, Cached, "", "21"},
    {"ForegroundLoading", Foreground, Loading, "", "20"},
    {"ForegroundOffline", Foreground, Offline, "", "20"},
    {"ForegroundFailedShow", Foreground, FailedShow, "", "20"},
    {"NativeCached", Native, Cached, "shown", "21"},
    {"NativeLoading", Native, Loading, "", "20"},
    {"NativeNoFill", Native, NoFill, "", "20"},
    {"NativeOffline", Native, Offline, "", ""},
    {"NativeFailedShow", Native, FailedShow, "", "2"},
    {"BannerCached", Banner, Cached, "shown", "2"},
    {"BannerLoading", Banner, Loading, "shown", "2"},
    {"BannerNoFill", Banner, NoFill, "", "20"},
    {"BannerOffline", Banner, Offline, "shown", "20"},
    {"BannerFailedShow", Banner, FailedShow, "shown", "2"},
};
// The row's name becomes the end of the test's name, so names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Ads, AdTableTest, testing::ValuesIn(kRequests),
                         [](const auto& info) { return info.param.name; });

TEST_F(AdRequestTest, ARewardedAdWaitsBehindTheSpinnerThenShowsTheBestUnitAndCachesItAgain) {
  Load(893023);
  RunSeconds(1);
  AskRewarded();
  // Shorter than the wait of 0.3 s and more that the last event reports, so the spinner must still
  // be up.
  RunSeconds(0.2);
  EXPECT_TRUE(SpinnerShows());
  ASSERT_TRUE(RunUntil([] { return IsMuted("Music"); }));
  EXPECT_FALSE(SpinnerShows());
  EXPECT_THAT(
      TakeEvents(),
      ElementsAre("network_available network_if=1 ad_position=place",
                  "place show_if=2 tu=893023 adtype=rewardedvideo",
                  "place show_if=1 tu=893023 adtype=rewardedvideo",
                  testing::StartsWith("reward_waiting_time ad_position=place ad_duration=0.3")));
  // The show uses up the cached ad; two seconds later the same unit has been loaded again without
  // a new request.
  EXPECT_FALSE(VLAdManager::hasCache(893023));
  RunSeconds(2);
  EXPECT_TRUE(VLAdManager::hasCache(893023));
}

TEST_F(AdRequestTest, ASecondInitLeavesARequestUnderWayAlone) {
  AskRewarded();
  // Init runs before every frame, so it meets the request in each of its stages. The outcome must
  // equal the RewardedUncached row: one reward and "21w".
  for (int frame = 0; frame < 2 / kFrameSeconds; ++frame) {
    ads.Init();
    RunFrames(1);
  }
  EXPECT_EQ(answers, "reward");
  EXPECT_EQ(TakePoints("place"), "21w");
}

TEST_F(AdRequestTest, TwoRequestsAtOnceShareOneLoadAndAreEachAnswered) {
  AskRewarded();
  AskRewarded();
  RunSeconds(3);
  // Both requests use the same words, so the text shows that one failed and the other was
  // rewarded, but not which was which.
  EXPECT_EQ(answers, "fail no-ad-toast reward");
  EXPECT_EQ(TakeCalls({"requestMaterialBySourceName"}).size(), 1);
  EXPECT_FALSE(SpinnerShows());
}

TEST_F(AdRequestTest, TheSoundComesBackAsItIsStoredEvenIfTheCallerThrows) {
  // With this setting stored, the end of the ad must leave Sound and UISound muted and bring back
  // only Music. The throwing callback must not prevent that.
  GameEntry::Setting->SetBool("Setting.SoundMuted", true);
  ads.showInterstitialAD("place", [](const std::string&) { throw Error("the caller"); });
  RunSeconds(2);
  EXPECT_EQ(TakeEscapedExceptions().size(), 1);
  EXPECT_TRUE(IsMuted("Sound") && IsMuted("UISound"));
  EXPECT_FALSE(IsMuted("Music"));
}

TEST_F(AdRequestTest, NoticesAfterTheEndOfAShowAreDropped) {
  KVRewardAdCallback listener(ShowOutcome(Note("close"), Note("fail"), Note("shown")));
  // The first notice ends the show. The three after it, a second close among them, must add no
  // word.
  listener.onClose();
  listener.onSuccess();
  listener.onFailed();
  listener.onClose();
  RunFrames(1);
  EXPECT_EQ(answers, "close");
}

TEST_F(AdRequestTest, OnlyALongEnoughAbsenceAsksForAForegroundAd) {
  // The interval is a text with blanks around it and still counts as 7: an absence of 7 asks for
  // an ad and one of 6 does not. A duration of 9000000000, too large for 32 bits, counts as long
  // enough, while an interval of "x" asks for nothing.
  const char* const kOn = R"({"open_ads_if": "1", "open_ads_interval": " 7 "})";
  // A million nested brackets could exhaust the stack of a parser that recurses on each level. The
  // message has to be ignored like the other unreadable ones.
  const std::string deep = R"({"isForeground":true,"duration":)" + std::string(1'000'000, '[') +
                           std::string(1'000'000, ']') + "}";
  const struct {
    const char* params;
    std::string message;
    const char* points;
  } cases[] = {
      {kOn, R"({"isForeground":true,"duration":7})", "20"},
      {kOn, R"({"isForeground":true,"duration":9000000000})", "20"},
      {kOn, R"({"isForeground":true,"duration":6})", ""},
      {kOn, R"({"isForeground":false,"duration":7})", ""},
      {kOn, R"({"isForeground":true,"duration":"long"})", ""},
      {kOn, R"({"isForeground":tr)", ""},
      {kOn, "[]", ""},
      {kOn, "", ""},
      {kOn, deep, ""},
      {R"({"open_ads_if": "2"})", R"({"isForeground":true,"duration":7})", ""},
      {R"({"open_ads_if": "1", "open_ads_interval": "x"})", R"({"isForeground":true,"duration":7})",
       ""},
  };
  for (const auto& [params, message, points] : cases) {
    SetHost("params", params);
    host->Send("AdManager", "OnAppForeground", message);
    RunFrames(2);
    EXPECT_EQ(TakePoints("switch_foreground_ad"), points) << params << message;
  }
}

}  // namespace
}  // namespace modara
