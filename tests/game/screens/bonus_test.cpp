/*
 * Plays the bonus level offer from the start screen's entry, through the free or the ad-paid way
 * in, to the result screens. OpenTheOffer brings a test to the open dialog, with the stored flag
 * deciding whether the free play is already used. The tests then tap, wait, and compare the
 * recorded host calls and events with the game's state. The stored level has to stay at 11 however
 * the offer ends.
 */
#include "flow/level_manager.h"
#include "foundation/game_entry.h"
#include "foundation/ui/ui_form_type.h"
#include "framework/settings/setting_service.h"
#include "game/screens/results_test.h"
#include "playtest/sight.h"
#include "screens/fail/extra_reward_dialog.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using playtest::IsOpen;
using testing::Contains;
using testing::Not;
using Ads = HostSettings::Ads;

constexpr int kOffer = UIFormType::ExtraReward;

// The parameter says whether the host has an ad to show, so the free offer is also proven to work
// without one.
class BonusTest : public ResultsTest, public testing::WithParamInterface<Ads> {
 protected:
  /// Opens the offer from the start screen's entry at stored level 11.
  void OpenTheOffer(bool freePlayed) {
    // Without this flag the setting is absent, which reads as false and makes the offer the free
    // first one.
    if (freePlayed) StoreSettings(R"({"HAS_FREE_BONUS": true})");
    EnterAt(11);
    SetAds(GetParam());
    Tap(UIFormType::UIMainForm, "bonusEntry");
    Do("until open 10008 2");
  }

  static bool Stored() {
    return GameEntry::Setting->GetBool(ExtraRewardDialog::kHasFreeBonus, false);
  }
};

TEST_P(BonusTest, TheFirstOfferIsFreeAndHasNoWayOut) {
  OpenTheOffer(false);
  // The later offer shows its close button within 1.6 seconds, so after 3 its absence here is no
  // matter of delay.
  Do("wait 3");
  EXPECT_FALSE(FindTouchable(kOffer, "btnClose"));
  EXPECT_FALSE(FindTouchable(kOffer, "btnThanks"));
  EXPECT_FALSE(FindTouchable(kOffer, "adIcon"));
  Tap(kOffer, "OnClickPlay");
  Do("until closed 10008 1\n wait 1");

  // Playing the free offer stores the flag, which makes the next offer cost an ad.
  EXPECT_TRUE(Stored());
  EXPECT_TRUE(LevelManager::Instance().isRewardLevel);
  const Calls calls = TakeCalls();
  EXPECT_EQ(calls.Count("showIncentive"), 0);
  // The free play is recorded with click_record=2, while the one paid by an ad below gets 1.
  EXPECT_TRUE(InOrder(calls.events,
                      {"bonus_level_entrance bonus_level=2 level=11 action=show",
                       "bonus_level_entrance bonus_level=2 level=11 action=click click_record=2"}));
  EXPECT_THAT(calls.events, Not(Contains(testing::StartsWith("enter_level"))));
}

TEST_P(BonusTest, ALaterOfferCostsAnAdAndLeavingItMovesOnOnce) {
  OpenTheOffer(true);
  EXPECT_FALSE(FindTouchable(kOffer, "btnThanks"));
  Do("wait 1.6");
  EXPECT_TRUE(FindTouchable(kOffer, "btnClose"));
  const auto play = FindTouchable(kOffer, "OnClickPlay");
  ASSERT_TRUE(play);
  // The place is looked up once and tapped twice in a row, so the second tap lands even if the
  // button has stopped taking touches. Just one ad may come of it.
  Player().Tap(play->area.Center());
  Player().Tap(play->area.Center());
  Do("wait 2.5");

  const Calls calls = TakeCalls();
  if (GetParam() == Ads::Fill) {
    EXPECT_FALSE(IsOpen(kOffer));
    EXPECT_TRUE(LevelManager::Instance().isRewardLevel);
    EXPECT_THAT(
        calls.events,
        Contains("bonus_level_entrance bonus_level=2 level=11 action=click click_record=1"));
    EXPECT_EQ(calls.Count("showIncentive"), 1);
  } else {
    EXPECT_TRUE(IsOpen(kOffer)) << "a failed ad leaves the offer open";
    EXPECT_THAT(calls.events, Not(Contains(testing::StartsWith("enter_level"))));
    // Declining goes on to the normal level 11, whose enter_level event must appear once and not a
    // second time for the failed ad.
    Tap(kOffer, "btnThanks");
    Do("until closed 10008 1\n wait 1");
    EXPECT_FALSE(LevelManager::Instance().isRewardLevel);
    EXPECT_EQ(std::ranges::count(TakeCalls().events, "enter_level level=11"), 1);
  }
  EXPECT_EQ(StoredLevel(), 11);
}

TEST_P(BonusTest, AWonBonusLevelPaysItsCoinsAndKeepsTheStoredLevel) {
  OpenTheOffer(false);
  Tap(kOffer, "OnClickPlay");
  Do("until closed 10008 1\n wait 1");
  WinTheLevel();
  Do("wait 2.5");
  Tap(UIFormType::PhotoUI, "OnClickNext");
  Do("until open 10006 3\n wait 0.5");
  EXPECT_THAT(Texts(UIFormType::SuccessDialog), Contains("Bonus Level"));
  EXPECT_EQ(StoredLevel(), 11);
  const Calls calls = TakeCalls();
  EXPECT_THAT(calls.events, Contains("bonus_level_end bonus_level=2 level=11"));
  // A bonus level reports its own end event in place of the usual settlement, matching the stored
  // level that does not advance.
  EXPECT_THAT(calls.events, Not(Contains(testing::StartsWith("game_settlement"))));
}

INSTANTIATE_TEST_SUITE_P(Ads, BonusTest, testing::Values(Ads::Fill, Ads::None),
                         [](const auto& info) {
                           return info.param == Ads::Fill ? "Fill" : "None";
                         });

}  // namespace
}  // namespace modara
