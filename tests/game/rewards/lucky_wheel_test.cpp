/*
 * Spins the lucky wheel through restarts, failed ads and an early close, and checks that the prize
 * paid is the one under the pointer. The stored spin count ties the tests together: it decides
 * whether the free button or the ad button shows, and how many spins remain to the gift. With 0
 * stored the label says 4, and with 3 stored it says 1. After a spin the shared helper waits for
 * the popup, works out the cell from positions on the screen, and claims the prize.
 */
#include <cmath>

#include "engine/ui/ui_image.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/game_entry.h"
#include "foundation/ui/ui_extension.h"
#include "framework/settings/setting_service.h"
#include "game/rewards/reward_support.h"
#include "playtest/sight.h"
#include "screens/rewards/luck_spin_ui.h"
#include "screens/rewards/spin_cell_test.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using testing::Contains;
using testing::IsSupersetOf;

constexpr int kWheel = 10102;
constexpr int kPopup = 10103;
// What the fourth spin must pay, in coins.
constexpr int kGiftCoins = 300;

class LuckyWheelTest : public RewardTest {
 protected:
  void OpenWheel() { Open("wheelEntry", kWheel); }

  /// Waits for the wheel to stop, and checks that it stands inside the cell under the pointer and
  /// that the popup pays that cell. Returns the count paid.
  int ExpectThePointersCellPays() {
    // The popup marks the end of the spin, so the angle read next is the final one.
    WaitFor(kPopup, 10);
    const Ref<LuckSpinUI> wheel = UIExtension::GetUIForm<LuckSpinUI>(kWheel);
    // Eight cells share the circle, 45 degrees each. An angle of 735 leaves 15, which lies inside
    // the band, while 720 leaves 0, on a border, and fails.
    const float intoCell = std::fmod(wheel->WheelAngle(), 45.f);
    EXPECT_GT(intoCell, 4.9f);
    EXPECT_LT(intoCell, 20.1f);

    const Vec3 pointer = wheel->Object().FindDescendant("cursor")->Position();
    const auto distance = [&](const Ref<SpinCellTest>& cell) {
      return glm::distance(cell->Object().FindDescendant("m_prizeName")->Position(), pointer);
    };
    const auto cells = wheel->Object().GetAllInChildren<SpinCellTest>();
    // The cell is found by distance alone: the one whose prize name lies nearest to the pointer.
    // Its row gives the expected prize without asking the wheel which one it drew.
    const DRRewardRnd& under = *(*std::ranges::min_element(cells, {}, distance))->Data();
    const bool gift = under.ItemId == LuckSpinUI::GiftItemId;
    EXPECT_EQ(wheel->Object().FindDescendant("giftAnimationGO")->IsActive(), gift);
    // The mask has to be read before the claim, because claiming closes the popup.
    const float mask = UIExtension::GetUIForm(kPopup)
                           ->Object()
                           .FindDescendant("Mask")
                           ->Get<UiImage>()
                           ->GetColor()
                           .a;
    EXPECT_EQ(mask > 0, !gift) << "the gift shows without the dark mask";

    const int paid = ClaimPopup();
    EXPECT_EQ(paid, under.Num);
    return paid;
  }

  // The default of -1 tells a count that was never stored from a stored 0.
  static int StoredSpins() { return GameEntry::Setting->GetInt(LuckSpinUI::kHAS_SPIN_TIMES, -1); }
};

TEST_F(LuckyWheelTest, ItStopsInTheCellThatPaysAndEveryFourthSpinIsTheGiftAcrossRestarts) {
  // Three runs share the stored settings: the first makes two spins, the second quits in the
  // middle of the third, and the last makes the fourth.
  InEarlierRun([this] {
    EnterAtLevel12();
    OpenWheel();
    EXPECT_THAT(Texts(kWheel), Contains("Spins to the gift: 4"));
    EXPECT_FALSE(FindTouchable(kWheel, "OnClickSpin"));
    Tap(kWheel, "OnClickSpinFree");
    ExpectThePointersCellPays();
    EXPECT_FALSE(FindTouchable(kWheel, "OnClickSpinFree")) << "the free spin comes once";
    EXPECT_THAT(Texts(kWheel), Contains("Spins to the gift: 3"));
    Tap(kWheel, "OnClickSpin");
    ExpectThePointersCellPays();
    EXPECT_EQ(StoredSpins(), 2);
  });
  // The third spin counts as soon as it starts, even when the game quits while it turns.
  InEarlierRun([this] {
    // This run starts with a plain launch, to carry on from what the previous one stored.
    Launch();
    Do("enter");
    OpenWheel();
    EXPECT_THAT(Texts(kWheel), Contains("Spins to the gift: 2"));
    Tap(kWheel, "OnClickSpin");
    // The run ends as soon as the count is stored, before any popup is claimed, yet the next run
    // must show 1 spin to go.
    Until([] { return StoredSpins() == 3; }, 5, "the spin to start");
  });
  Launch();
  Do("enter");
  OpenWheel();
  EXPECT_THAT(Texts(kWheel), Contains("Spins to the gift: 1"));
  // Taken after the restart, so prizes of the earlier runs are already included and the difference
  // is the gift alone.
  const int coins = ProxyManager::UserProxy()->Coin();
  Tap(kWheel, "OnClickSpin");
  EXPECT_EQ(ExpectThePointersCellPays(), kGiftCoins);
  EXPECT_EQ(ProxyManager::UserProxy()->Coin(), coins + kGiftCoins) << "the gift pays coins";
  EXPECT_THAT(Texts(kWheel), Contains("Spins to the gift: 4"));
  EXPECT_FALSE(
      UIExtension::GetUIForm(kWheel)->Object().FindDescendant("giftAnimationGO")->IsActive());
}

TEST_F(LuckyWheelTest, OnlyAPaidAdSpinsItAndNothingLeavesItWhileItTurns) {
  // One counted spin means that the free one is gone, so the wheel offers the button that needs an
  // ad.
  StoreSettings(R"({"kHAS_SPIN_TIMES": 1})");
  EnterAtLevel12();
  TakeEvents();
  OpenWheel();
  const Wallet before = Now();
  // In both modes the player gets no finished ad, so the count must stay at 1 and no popup may
  // come.
  for (const char* ads : {"none", "fail-show"}) {
    SetAds(ads);
    Tap(kWheel, "OnClickSpin");
    Do("wait 3");
    EXPECT_FALSE(playtest::IsOpen(kPopup)) << ads;
    EXPECT_EQ(StoredSpins(), 1) << ads;
  }
  EXPECT_TRUE(GainSince(before).empty());

  SetAds("fill");
  Tap(kWheel, "OnClickSpin");
  // The next taps must fall within the spin, and a stored count of 2 shows that it has begun.
  Until([] { return StoredSpins() == 2; }, 5, "the spin to start");
  Tap(kWheel, "OnClickClose");
  Tap(kWheel, "OnClickSpin");
  Do("wait 0.5");
  EXPECT_TRUE(playtest::IsOpen(kWheel)) << "the close button waits for the prize";
  ExpectThePointersCellPays();
  EXPECT_EQ(StoredSpins(), 2) << "a tap during the spin starts no other";
  Tap(kWheel, "OnClickClose");
  WaitUntilClosed(kWheel);
  EXPECT_THAT(TakeEvents(),
              IsSupersetOf({"main_luckywheel_btn_click", "reward_click type=spin level=12",
                            "luckwheel_show", "luckwheel_ad_btn_click", "luckwheel_ad_suc",
                            "luckwheel_close_btn_click"}));
}

TEST_F(LuckyWheelTest, AWheelClosedWhileItTurnsStillPaysItsSpin) {
  EnterAtLevel12();
  OpenWheel();
  Tap(kWheel, "OnClickSpinFree");
  Do("wait 0.3");
  // As the back key would.
  UIExtension::CloseUIForm(kWheel);
  // The prize comes although the wheel is gone, since ClaimPopup waits for the popup and fails
  // without one.
  EXPECT_GT(ClaimPopup(), 0);
  // Gives a second payout time to appear, at the moment when the turning would have ended.
  Do("wait 3");
  EXPECT_FALSE(playtest::IsOpen(kPopup)) << "the spin pays once";
  OpenWheel();
  EXPECT_THAT(Texts(kWheel), Contains("Spins to the gift: 3"));
  EXPECT_TRUE(FindTouchable(kWheel, "OnClickSpin"));
}

}  // namespace
}  // namespace modara
