/*
 * Plays the nine-chest form and the three-chest form by touch, and compares what an opened chest
 * shows with what the wallet gains. A check takes a snapshot first, taps, waits for the chest to
 * change state, and then reads the label and the gain. The ad mode stays as last set, so a step
 * that wants no ad sets "none" and a later one sets "fill" again. Events pile up until TakeEvents
 * empties them, which is why it is also called just to discard what came earlier.
 */
#include "engine/ui/text.h"
#include "foundation/ui/ui_extension.h"
#include "game/rewards/reward_support.h"
#include "playtest/sight.h"
#include "screens/rewards/chest9_ui_test.h"
#include "screens/rewards/chest_cell.h"
#include "screens/rewards/open_chest_dialog.h"
#include "screens/rewards/treasure_chest9_ui.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr int kNine = 10101;
constexpr int kThree = 10106;

// Stores no chests of its own: the helpers look them up again by form id, so the form must be open
// when they are called.
class ChestsTest : public RewardTest {
 protected:
  /// The chests of a form, in the order of their slots.
  template <class Chest>
  static std::vector<Ref<Chest>> Chests(int form) {
    return UIExtension::GetUIForm(form)->Object().GetAllInChildren<Chest>();
  }

  template <class Chest>
  void TapChest(int form, int index) {
    // The tap lands on the screen at the chest's centre, so anything lying over the chest can take
    // it. The index counts from 0 and is not checked against the number of chests.
    const Vec2 centre = Chests<Chest>(form)[index]->GetRect().ScreenArea().Center();
    Player().Tap(centre);
  }

  /// Taps a chest, and checks that it opens and pays what its label shows.
  void OpenNineChest(int index) {
    const Wallet before = Now();
    // Both snapshots must come before the tap: the label is found as a text that was not there
    // before, and the gain as a difference of wallets.
    const std::vector<std::string> texts = Texts(kNine);
    TapChest<Chest9UITest>(kNine, index);
    Until([&] { return Chests<Chest9UITest>(kNine)[index]->IsFloped(); }, 5, "the chest to open");
    Do("wait 0.5");
    ExpectPaysItsLabel(NewTexts(kNine, texts), before);
  }

  void ExpectPaysItsLabel(std::vector<std::string> shown, const Wallet& before) {
    // Other texts of the form can change with the same tap, such as the count of free chests, so
    // only labels that start with "x" are kept. A label "x20" then needs exactly one changed item,
    // with a gain of 20.
    std::erase_if(shown, [](const std::string& text) { return !text.starts_with("x"); });
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on to
    // its next step.
    ASSERT_THAT(shown, SizeIs(1));
    const Wallet gain = GainSince(before);
    ASSERT_THAT(gain, SizeIs(1));
    EXPECT_EQ(gain.begin()->second, CountIn(shown.front())) << shown.front();
  }

  std::vector<bool> AdBadges() const {
    // One flag for each chest in slot order, so a test can compare the whole row at once.
    std::vector<bool> badges;
    for (const auto& chest : Chests<Chest9UITest>(kNine))
      badges.push_back(chest->Object().FindDescendant("adImage")->IsActive());
    return badges;
  }

  bool HandShows() const {
    return UIExtension::GetUIForm(kThree)->Object().FindDescendant("choose")->IsActive();
  }
};

TEST_F(ChestsTest, NineChestsOpenFreeByThreesAndTwosAndThenForAnAdEachOrThreeMore) {
  EnterAtLevel12();
  // Drops the events of entering the game, so that the check below sees just those of the chests.
  TakeEvents();
  Open("chestsEntry", kNine);
  EXPECT_THAT(Texts(kNine), Contains("3 free chests!"));
  for (int chest = 0; chest < 3; ++chest) OpenNineChest(chest);
  // The show event carries level 11 while the click events of the same player carry 12. The two
  // numbers differ in the expected text on purpose and must not be made equal.
  EXPECT_THAT(TakeEvents(), IsSupersetOf({"open_treasure_chest action=show level=11 time=1",
                                          "reward_click type=box level=12",
                                          "open_treasure_chest action=click level=12 time=1"}));
  EXPECT_TRUE(FindTouchable(kNine, "adButton"));
  // Chests 0 to 2 are open by now, and the six closed ones ask for an ad.
  EXPECT_THAT(AdBadges(), ElementsAre(false, false, false, true, true, true, true, true, true));

  // This snapshot serves both the failed try and the paid one below, so the single gain at the end
  // also shows that the failed try paid nothing.
  const Wallet before = Now();
  SetAds("none");
  TapChest<Chest9UITest>(kNine, 3);
  // With no ad there is no change to wait for, so a fixed wait gives a wrong opening the time to
  // show itself.
  Do("wait 3");
  EXPECT_FALSE(Chests<Chest9UITest>(kNine)[3]->IsFloped());
  EXPECT_THAT(GainSince(before), IsEmpty());

  // One ad opens the chest that asked for it, whatever else is tapped while it loads.
  SetAds("fill");
  TapChest<Chest9UITest>(kNine, 3);
  // The overlay of the ad would stop a finger, so the tap goes straight to the chest.
  Chests<Chest9UITest>(kNine)[4]->OnPointerClick({});
  Until([&] { return Chests<Chest9UITest>(kNine)[3]->IsFloped(); }, 5, "the chest to open");
  Do("wait 1");
  EXPECT_FALSE(Chests<Chest9UITest>(kNine)[4]->IsFloped());
  EXPECT_THAT(GainSince(before), SizeIs(1));

  Tap(kNine, "adButton");
  const auto form = UIExtension::GetUIForm<TreasureChest9UI>(kNine);
  // The ad has to finish before the free openings are granted, so the count is polled. Its three
  // openings go to chests 4 to 6.
  Until([&] { return form->RemainLuckyTime() == 3; }, 5, "three more free chests");
  EXPECT_FALSE(FindTouchable(kNine, "adButton"));
  EXPECT_THAT(AdBadges(), Each(false));
  for (int chest = 4; chest < 7; ++chest) OpenNineChest(chest);
  // The free openings are used up again, so the last two chests are opened one by one with ads
  // still available. They are checked for opening, not for their prize.
  for (int chest = 7; chest < 9; ++chest) {
    TapChest<Chest9UITest>(kNine, chest);
    Until([&] { return Chests<Chest9UITest>(kNine)[chest]->IsFloped(); }, 5, "the chest to open");
  }
  Do("wait 1.5");
  // All nine are open: three free, one for an ad, three from the button and two more.
  EXPECT_FALSE(FindTouchable(kNine, "adButton")) << "nothing is left to buy";
  EXPECT_FALSE(FindTouchable(kNine, "noThanksButton"));

  // The next opening gives two, from a full list again, with no badges left over.
  Tap(kNine, "closeButton");
  WaitUntilClosed(kNine);
  Open("chestsEntry", kNine);
  EXPECT_THAT(Texts(kNine), Contains("2 free chests!"));
  EXPECT_THAT(AdBadges(), Each(false));
  // Chests 8 and 0 were both open when the form closed, so opening them again shows that the new
  // visit starts with closed chests.
  OpenNineChest(8);
  OpenNineChest(0);
  EXPECT_TRUE(FindTouchable(kNine, "noThanksButton"));
  Tap(kNine, "noThanksButton");
  WaitUntilClosed(kNine);
}

TEST_F(ChestsTest, ThreeChestsShuffleHomeAndThenOpenForAnAdEach) {
  EnterAtLevel12();
  // The second round repeats the whole visit, which catches state left over from the first, such
  // as used-up openings or chests away from their places.
  for (int round = 0; round < 2; ++round) {
    TakeEvents();
    Open("luckyEntry", kThree);
    EXPECT_FALSE(HandShows()) << "round " << round;
    const auto form = UIExtension::GetUIForm<OpenChestDialog>(kThree);
    // Taps are held back until the form reports Idle, because the chests are still moving before
    // that.
    Until([&] { return form->Stage() == ChestBallStatus::Idle; }, 8, "the shuffle to end");
    Do("wait 0.5");
    EXPECT_TRUE(HandShows());
    const std::vector<Ref<ChestCell>> chests = Chests<ChestCell>(kThree);
    for (int i = 0; i < 3; ++i) {
      // After the shuffle chest i must stand on "home" plus its own number again, within a
      // thousandth of a unit.
      const Vec3 home = form->Object().FindDescendant(fmt::format("home{}", i))->Position();
      EXPECT_LT(glm::distance(chests[i]->Object().Position(), home), 1e-3f) << "chest " << i;
    }

    Wallet before = Now();
    SetAds("none");
    TapChest<ChestCell>(kThree, 0);
    Do("wait 2");
    EXPECT_EQ(chests[0]->Status(), ChestBallStatus::Idle);
    SetAds("fill");

    for (const int chest : {1, 2}) {
      before = Now();
      const std::vector<std::string> texts = Texts(kThree);
      TapChest<ChestCell>(kThree, chest);
      // Called directly, so that the second click reaches chest 0 while the ad for the tapped
      // chest is under way.
      chests[0]->OnPointerClick({});
      Until([&] { return chests[chest]->Status() == ChestBallStatus::Opened; }, 5, "the chest");
      Do("wait 1");
      EXPECT_EQ(chests[0]->Status(), ChestBallStatus::Idle) << "the other tap bought nothing";
      // The count is read from the chest's own "cnt" text, so it cannot be mixed up with the label
      // of the other opened chest.
      const std::string shown =
          chests[chest]->Object().FindDescendant("cnt")->Get<Text>()->GetText();
      const Wallet gain = GainSince(before);
      ASSERT_THAT(gain, SizeIs(1));
      EXPECT_EQ(gain.begin()->second, CountIn(shown)) << shown;
    }
    EXPECT_FALSE(HandShows()) << "both chests of this opening are used";
    EXPECT_THAT(TakeEvents(), IsSupersetOf({"main_luckychest_btn_click", "luckychest_show",
                                            "luckychest_open_click", "luckychest_ad_success"}));
    TapChest<ChestCell>(kThree, 0);
    Do("wait 2");
    EXPECT_EQ(chests[0]->Status(), ChestBallStatus::Idle);
    // The list must match exactly: the click is logged, but no ad success follows it.
    EXPECT_THAT(TakeEvents(), ElementsAre("luckychest_open_click"));
    Tap(kThree, "backButton");
    WaitUntilClosed(kThree);
    EXPECT_THAT(TakeEvents(), Contains("luckychest_back_btn_click"));
  }
}

TEST_F(ChestsTest, AVideoThatEndsAfterItsFormClosedPaysNothing) {
  EnterAtLevel12();
  Open("luckyEntry", kThree);
  const auto form = UIExtension::GetUIForm<OpenChestDialog>(kThree);
  Until([&] { return form->Stage() == ChestBallStatus::Idle; }, 8, "the shuffle to end");
  const Wallet before = Now();
  TapChest<ChestCell>(kThree, 1);
  // Just long enough for the tap to be handled, so the form closes with the video still under way.
  Do("wait 0.05");
  // As the back key would.
  UIExtension::CloseUIForm(kThree);
  Do("wait 3");
  EXPECT_THAT(GainSince(before), IsEmpty());

  Open("luckyEntry", kThree);
  Until([&] { return form->Stage() == ChestBallStatus::Idle; }, 8, "the shuffle to end");
  TapChest<ChestCell>(kThree, 1);
  Until([&] { return Chests<ChestCell>(kThree)[1]->Status() == ChestBallStatus::Opened; }, 5,
        "the chest");
  // The snapshot dates from before the first visit, so one changed item covers both visits. The
  // second visit also shows that the abandoned video does not block a later one.
  EXPECT_THAT(GainSince(before), SizeIs(1));
}

}  // namespace
}  // namespace modara
