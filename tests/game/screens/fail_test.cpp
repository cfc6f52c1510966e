/*
 * Plays the lost-level dialog and checks what retrying, skipping and a lost bonus level do to the
 * stored level, the coins and the recorded analytics events. The parameterized cases start from
 * one helper and run once with ads that fill and once with none, so their shared expectations must
 * hold either way. They drive the game by taps and timed waits, then read back what it asked of
 * the host. The bonus level case uses the base fixture, since it sets no ads.
 */
#include "bridge/ads/ad_manager.h"
#include "bridge/ads/ads_tu_key.h"
#include "flow/level_manager.h"
#include "foundation/ui/ui_form_type.h"
#include "game/screens/results_test.h"
#include "playtest/sight.h"
#include "runner/ending/level_helper.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using playtest::IsOpen;
using testing::Contains;
using testing::Not;
using Ads = HostSettings::Ads;

constexpr int kFail = UIFormType::FailDialog;

class FailTest : public ResultsTest, public testing::WithParamInterface<Ads> {
 protected:
  /// A lost level at stored level 7, the second of the City Office.
  void LoseAtSeven() {
    // Entering drops the calls recorded so far, so the single "enter_level level=7" that the retry
    // test counts can only come from the retry.
    EnterAt(7);
    SetAds(GetParam());
    Open(kFail);
  }
};

TEST_P(FailTest, RetryPlaysTheSameLevelAgainAfterOneInterstitial) {
  LoseAtSeven();
  // Neither retry button takes a touch while the dialog has just opened; the small one does after
  // the wait of 1.6 s.
  EXPECT_FALSE(FindTouchable(kFail, "smallRetryButton"));
  EXPECT_FALSE(FindTouchable(kFail, "retryButton"));
  Do("wait 1.6");
  Tap(kFail, "smallRetryButton");
  Do("until closed 10007 1\n wait 2");

  EXPECT_EQ(StoredLevel(), 7);
  EXPECT_EQ(Coins(), 500);
  const Calls calls = TakeCalls();
  EXPECT_TRUE(InOrder(calls.events, {"fail_pnl_show level=7",
                                     "game_settlement level=7 result=fail coins=500 theme=City "
                                     "Office error_time=0",
                                     "fail_retry_btn_click level=7", "enter_level level=7"}));
  // InOrder allows other events in between, so a second entry would slip past it; the count rules
  // that out.
  EXPECT_EQ(std::ranges::count(calls.events, "enter_level level=7"), 1);
  EXPECT_LE(calls.Count("showMaterialByPopup"), 1);
}

TEST_P(FailTest, SkipPassesTheLevelOnceWithoutCoinsOnlyAfterItsAd) {
  LoseAtSeven();
  const auto skip = FindTouchable(kFail, "OnClickSkip");
  ASSERT_TRUE(skip);
  // The place was looked up once beforehand, so the second tap lands there even if the first has
  // already disabled the button.
  Player().Tap(skip->area.Center());
  Player().Tap(skip->area.Center());
  Do("wait 2.5");

  const Calls calls = TakeCalls();
  if (GetParam() == Ads::Fill) {
    EXPECT_FALSE(IsOpen(kFail));
    EXPECT_EQ(StoredLevel(), 8);
    EXPECT_TRUE(InOrder(calls.events, {"fail_pass_btn_click level=7", "fail_pass_ad_suc level=7",
                                       "enter_level level=8"}));
  } else {
    EXPECT_TRUE(IsOpen(kFail)) << "a failed ad changes nothing";
    EXPECT_EQ(StoredLevel(), 7);
    EXPECT_THAT(calls.events, Not(Contains("fail_pass_ad_suc level=7")));
    Tap(kFail, "smallRetryButton");
    Do("until closed 10007 1");
    EXPECT_EQ(StoredLevel(), 7);
  }
  EXPECT_EQ(Coins(), 500);
}

TEST_P(FailTest, TwoInterstitialsOfOneFrameAnswerEachCallerOnce) {
  // The retry button asks for one, and the start of the next level for another.
  LoseAtSeven();
  int retried = 0;
  int started = 0;
  AdManager::Instance().showInterstitialAD(AdsTuKey::kindra_level_fail_retry_F,
                                           [&retried](const std::string&) { ++retried; });
  LevelHelper::Instance().ShowInterstitialAD(InterstitialPos::Experiment2,
                                             [&started] { ++started; });
  // Both requests were made without a frame between them. The counters are locals captured by
  // reference, so this wait must also cover both callbacks.
  Do("wait 5");
  EXPECT_EQ(retried, 1);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(Player().GetHost().IsShowingAd());
}

INSTANTIATE_TEST_SUITE_P(Ads, FailTest, testing::Values(Ads::Fill, Ads::None),
                         [](const auto& info) {
                           return info.param == Ads::Fill ? "Fill" : "None";
                         });

TEST_F(ResultsTest, ALostBonusLevelRecordsNoSettlement) {
  EnterAt(7);
  // Has to be set before the form opens, because the events are taken as soon as it shows.
  LevelManager::Instance().isRewardLevel = true;
  Open(kFail);
  const Calls calls = TakeCalls();
  EXPECT_THAT(calls.events, Contains("fail_pnl_show level=7"));
  EXPECT_THAT(calls.events, Not(Contains(testing::StartsWith("game_settlement"))));
}

}  // namespace
}  // namespace modara
