/*
 * Takes wins through the success dialog and checks the coins paid, the events reported and the
 * screen that follows. EnterAt puts the player on a level and SetAds decides whether an ad can be
 * had; the dialog then opens after a played win, or straight from OpenWith with a chosen sum. Taps
 * and Do scripts move time on, because the pointer, the buttons and the ads run on timers. Coins
 * and TakeCalls then show the outcome.
 */
#include <fmt/format.h>

#include "flow/level_manager.h"
#include "foundation/ui/payloads/success_data.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "game/screens/results_test.h"
#include "playtest/sight.h"
#include "screens/success/success_dialog.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using playtest::IsOpen;
using testing::Contains;
using testing::Not;
using Ads = HostSettings::Ads;

constexpr int kSuccess = UIFormType::SuccessDialog;
constexpr int kUnlock = UIFormType::UnlockClothesDialog;
/// The no-thanks link answers from 4 s on.
constexpr double kDeclineAnswers = 4.1;

class SuccessRulesTest : public ResultsTest {
 protected:
  void OpenWith(float coins) { Open(kSuccess, SuccessData::Create(coins)); }
  /// The multiplied amount, which follows the ad's caption.
  std::string ClaimLabel() {
    // The amount is the text right after the caption. A missing caption, or one with nothing after
    // it, gives an empty text, so the comparison fails instead of reading past the end.
    const std::vector<std::string> texts = Texts(kSuccess);
    const auto caption = std::ranges::find(texts, "Watch ad");
    return caption != texts.end() && caption + 1 != texts.end() ? caption[1] : "";
  }
};

class SuccessTest : public SuccessRulesTest, public testing::WithParamInterface<Ads> {};

TEST_P(SuccessTest, APlainWinPaysTheDiamondsAndFiftyOnceAndMovesOn) {
  EnterAt(3);
  SetAds(GetParam());
  WinTheLevel();
  const float reward = LevelManager::Instance().CurrentSuccessData->CurrencyCount;
  EXPECT_GE(reward, 50);
  Do("wait 2.5");
  Tap(UIFormType::PhotoUI, "OnClickNext");
  Tap(kSuccess, "OnClickDefault", kDeclineAnswers + 1);
  Do("until closed 10006 1\n wait 1");

  EXPECT_EQ(Coins(), 500 + static_cast<int>(reward));
  EXPECT_EQ(StoredLevel(), 4);
  const Calls calls = TakeCalls();
  // Level 4 is entered before the tap on the link is reported, and that report still names level
  // 3.
  EXPECT_TRUE(InOrder(
      calls.events,
      {"photo_pnl_show level=3", "photo_next_btn_click level=3", "success_pnl_show level=3",
       "game_settlement level=3 result=success coins=500 theme=Beach Party error_time=*",
       "network_available if=1", "enter_level level=4", "success_thanks_btn_click level=3"}));
  EXPECT_EQ(std::ranges::count(calls.events, "enter_level level=4"), 1);
}

TEST_P(SuccessTest, TheAdPaysTheSegmentUnderThePointerAndAFailedAdLeavesThePlainCoins) {
  EnterAt(3);
  SetAds(GetParam());
  const int rates[] = {2, 3, 5, 3, 2};
  for (int segment = 0; segment < 5; ++segment) {
    const int before = Coins();
    // 60 degrees in 0.8 s is 75 degrees a second, so the wait ends in the middle of a segment: 6 /
    // 75 = 0.08 s gives 24 degrees for segment 0, and 30 / 75 = 0.4 s gives 0 degrees for segment
    // 2.
    OpenWith(150.7f);
    // The pointer turns from 30 to -30 degrees in 0.8 s, through 12 degrees for each segment.
    Do(fmt::format("wait {}", (6.0 + 12 * segment) / 75));
    const std::string claimed = ClaimLabel();
    EXPECT_EQ(claimed, fmt::format("{:.1f}", 150.7 * rates[segment])) << "segment " << segment;
    TakeCalls();
    Tap(kSuccess, "OnClickAdsButton");
    if (GetParam() == Ads::Fill) {
      Do("until closed 10006 3");
      // Multiplied first and cut to whole coins after: at rate 5, 753.5 pays 753, whereas cutting
      // first would pay 750.
      EXPECT_EQ(Coins(), before + static_cast<int>(150.7f * static_cast<float>(rates[segment])));
      EXPECT_TRUE(
          InOrder(TakeCalls().events, {"success_ad_btn_click level=3", "success_ad_suc level=3"}));
    } else {
      Do("wait 1.5");
      EXPECT_TRUE(IsOpen(kSuccess));
      EXPECT_EQ(ClaimLabel(), claimed) << "the pointer stays where it stopped";
      Tap(kSuccess, "OnClickDefault", kDeclineAnswers);
      Do("until closed 10006 1");
      EXPECT_EQ(Coins(), before + 150);
      EXPECT_THAT(TakeCalls().events, Not(Contains("success_ad_suc level=3")));
    }
    Do("until open 10000 10\n wait 1");
  }
}

INSTANTIATE_TEST_SUITE_P(Ads, SuccessTest, testing::Values(Ads::Fill, Ads::None),
                         [](const auto& info) {
                           return info.param == Ads::Fill ? "Fill" : "None";
                         });

TEST_F(SuccessRulesTest, OneOpeningPaysOnceWhateverHappensWhileItsAdIsUnderWay) {
  EnterAt(3);
  OpenWith(100);
  // The place is kept from before the first tap, so the second lands on the same spot even if the
  // button no longer answers.
  const auto ad = FindTouchable(kSuccess, "OnClickAdsButton");
  ASSERT_TRUE(ad);
  Player().Tap(ad->area.Center());
  Player().Tap(ad->area.Center());
  Do("wait 0.5");
  EXPECT_TRUE(Player().GetHost().IsShowingAd());
  // Closed in some other way while the ad shows: its reward arrives after the close.
  Close(kSuccess);
  Do("wait 3");
  EXPECT_EQ(Coins(), 500);
  const Calls calls = TakeCalls();
  EXPECT_EQ(calls.Count("showIncentive"), 1);
  EXPECT_THAT(calls.events, Not(Contains("success_ad_suc level=3")));
  // The close leads into the level once; the late reward must not enter it again.
  EXPECT_EQ(std::ranges::count(calls.events, "enter_level level=3"), 1);
}

TEST_F(SuccessRulesTest, TheTimersOfAnOpeningEndWithItAndTheButtonsRiseOnce) {
  EnterAt(3);
  const auto declineHeight = [] {
    return FindTouchable(kSuccess, "OnClickDefault")->area.Center().y;
  };
  SetAds(Ads::None);
  OpenWith(100);
  Do("wait 4.5");
  const float usual = declineHeight();
  Tap(kSuccess, "OnClickDefault");
  Do("until open 10000 10\n wait 1");
  SetAds(Ads::Fill);

  // Closed by its ad before its buttons came: neither its native ad nor its buttons may follow.
  OpenWith(100);
  Tap(kSuccess, "OnClickAdsButton");
  Do("until closed 10006 3");
  // Opened again straight after the close, while timers left by the closed dialog would still be
  // due.
  OpenWith(100);
  TakeCalls();
  Do("wait 2.5");
  // This opening is 2.5 s old and its own link has not come yet, so a link found here would come
  // from the earlier one.
  EXPECT_FALSE(FindTouchable(kSuccess, "OnClickDefault"));
  EXPECT_THAT(TakeCalls().events, Not(Contains(testing::StartsWith("success show_if"))));

  // With its native ad the link rises by 50 units, once, and comes back for the next opening.
  for (int opening = 0; opening < 2; ++opening) {
    Do(opening == 0 ? "wait 2" : "wait 4.5");
    const float height = declineHeight();
    // 50 units at 1.44 pixels are 72 pixels. A rise that was repeated or carried over would give
    // 144 and match neither height.
    EXPECT_THAT(height, testing::AnyOf(testing::FloatNear(usual, 0.5f),
                                       testing::FloatNear(usual + 72, 0.5f)))
        << "1.44 pixels to the unit";
    Tap(kSuccess, "OnClickDefault");
    Do("until open 10000 10\n wait 1");
    OpenWith(100);
  }
}

TEST_F(SuccessRulesTest, TheLastLevelOfAThemeLeadsThroughTheNewClothes) {
  // Themes have five levels, so the fifth has just been won.
  EnterAt(6);
  OpenWith(85);
  EXPECT_TRUE(SuccessDialog::unlockClothes);
  Do("wait 0.6");
  EXPECT_THAT(Texts(kSuccess), Contains("100%"));
  Tap(kSuccess, "OnClickDefault", kDeclineAnswers + 1);
  Do("until open 10009 2");
  EXPECT_EQ(Coins(), 585);
  // The clothes come first, so the next level must not have been entered yet.
  EXPECT_THAT(TakeCalls().events, Not(Contains("enter_level level=6")));

  SetAds(Ads::None);
  Tap(kUnlock, "OnClaimClick");
  Do("wait 1.5");
  EXPECT_TRUE(IsOpen(kUnlock)) << "a failed ad changes nothing";
  SetAds(Ads::Fill);
  Tap(kUnlock, "OnClaimClick");
  Do("until closed 10009 3");
  // The click is reported for the failed and the filled ad alike, but the success and the entry
  // follow the filled one alone.
  EXPECT_TRUE(InOrder(TakeCalls().events,
                      {"new_clothes_get_btn_click level=6", "new_clothes_get_btn_click level=6",
                       "new_clothes_get_ad_success level=6", "enter_level level=6"}));
}

TEST_F(SuccessRulesTest, SegmentsCoverTheirAnglesAndTheThemeFollowsItsRows) {
  EnterAt(11);
  OpenWith(150);
  const auto dialog = UIExtension::GetUIForm<SuccessDialog>(kSuccess);
  // Angles may come as 0 to 360 or as negatives: 350 is -10 and falls in segment 3. An edge
  // belongs to the segment above it, so 18 gives segment 0 and 17.9 gives 1, while -6 gives 2 and
  // -6.1 gives 3.
  for (const auto [angle, segment] : {std::pair{10.0f, 1},
                                      {350.0f, 3},
                                      {330.0f, 4},
                                      {30.0f, 0},
                                      {18.0f, 0},
                                      {17.9f, 1},
                                      {-6.0f, 2},
                                      {-6.1f, 3}}) {
    EXPECT_EQ(dialog->ArrowIndex(angle), segment) << angle;
  }
  // Level 10, the fifth of the second theme, has just been won.
  EXPECT_TRUE(SuccessDialog::unlockClothes);
  Close(kSuccess);
}

}  // namespace
}  // namespace modara
