/*
 * Plays the scratch card and the treasure box, the two reward forms that an ad opens, by taps and
 * drags, and checks what the player sees and is paid. A test opens a form, sets how ads behave,
 * pays through Unlock or PayForTheTreasure, and collects from the popup that both forms share. The
 * fixture's helpers look the form up again on each call and use the result at once, so the form
 * has to be open by then. The first two tests run two rounds, which shows that a closed form comes
 * back in its starting state.
 */
#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/ui/controls/scratch_layer.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_extension.h"
#include "game/rewards/reward_support.h"
#include "playtest/sight.h"
#include "screens/rewards/big_treasure_ui.h"
#include "screens/rewards/scratch_card_ui.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using playtest::IsOpen;
using testing::AnyOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr int kScratch = 10104;
constexpr int kTreasure = 10105;
constexpr int kPopup = 10103;

class ScratchAndTreasureTest : public RewardTest {
 protected:
  static Ref<ScratchCardUI> Card() { return UIExtension::GetUIForm<ScratchCardUI>(kScratch); }
  static ScratchLayer& Cover() {
    return *Card()->Object().FindDescendant("scratchCard")->Get<ScratchLayer>();
  }
  static bool Shows(int form, std::string_view name) {
    return UIExtension::GetUIForm(form)->Object().FindDescendant(name)->IsActive();
  }

  /// Rubs `rows` strokes of a twelfth of its height each across the card, from the top down,
  /// over `share` of its width.
  void Scratch(int rows, float share = 1) {
    constexpr int kRows = 12;
    const Rect area = Cover().GetRect().ScreenArea();
    for (int row = 0; row < rows; ++row) {
      // Row 0 runs at 1/24 of the height below the top edge and row 11 at 23/24. A call starts
      // from the top again, so Scratch(3) after Scratch(1) goes over the first row a second time.
      const float y = area.Max().y - area.Size().y * (static_cast<float>(row) + 0.5f) / kRows;
      // The strokes keep 4 units clear of either side, hence the 8 taken off the width below.
      const float from = area.Min().x + 4;
      Player().Drag({from, y}, {from + (area.Size().x - 8) * share, y}, 0.2);
    }
  }

  // Ads must be set to fill. The guide hand showing is the sign that the cover now takes
  // scratches.
  void Unlock() {
    Tap(kScratch, "btnUnlock");
    Until([] { return Shows(kScratch, "scratchGuideHand"); }, 5, "the card to unlock");
  }

  void PayForTheTreasure() {
    Tap(kTreasure, "OnClickOpen");
    Until([] { return !Shows(kTreasure, "OpenButton"); }, 5, "the box to be paid for");
  }
};

TEST_F(ScratchAndTreasureTest, TheCardOpensForAnAdAndPaysOnceWhenMostOfItIsGone) {
  EnterAtLevel12();
  for (int round = 0; round < 2; ++round) {
    // Drops the events of entering or of the previous round, so the check at the end of the round
    // sees its own.
    TakeEvents();
    Open("scratchEntry", kScratch);
    const std::vector<std::string>& symbols = Card()->IconNames();
    ASSERT_THAT(symbols, SizeIs(ScratchCardUI::kCellCount));
    // Each name is ranked by how often it occurs. If two symbols came three times, this would
    // settle on the first, and the loop below would catch the other.
    const auto most = std::ranges::max_element(
        symbols, {}, [&](const std::string& name) { return std::ranges::count(symbols, name); });
    EXPECT_EQ(std::ranges::count(symbols, *most), 3);
    for (const std::string& name : symbols) {
      if (name != *most) {
        EXPECT_LE(std::ranges::count(symbols, name), 2) << name;
      }
    }
    EXPECT_THAT(Texts(kScratch), Contains("刮出3张"));
    EXPECT_THAT(Texts(kScratch), Contains(std::to_string(Card()->Reward()->Num)));

    Scratch(3);
    EXPECT_EQ(Cover().ErasedFraction(), 0) << "a locked card takes no scratches";
    // The ad that doesn't come goes first: the button must still be there to tap once ads fill
    // again.
    SetAds("none");
    Tap(kScratch, "btnUnlock");
    Do("wait 2");
    EXPECT_TRUE(FindTouchable(kScratch, "btnUnlock"));
    SetAds("fill");
    Unlock();

    // A twelfth of the height over 0.15 of the width is roughly 1.3 percent of the card, well
    // below the five that hide the hand.
    Scratch(1, 0.15f);
    EXPECT_LT(Cover().ErasedFraction(), 0.05f);
    EXPECT_TRUE(Shows(kScratch, "scratchGuideHand")) << "the hand waits for five percent";
    // Three rows, about a quarter of the card, are enough to hide the hand but not to pay.
    Scratch(3);
    EXPECT_FALSE(Shows(kScratch, "scratchGuideHand"));
    EXPECT_FALSE(IsOpen(kPopup));
    Scratch(12);
    Scratch(12);
    EXPECT_GE(Cover().ErasedFraction(), 0.8f);
    const int shown = Card()->Reward()->Num;
    EXPECT_EQ(ClaimPopup(), shown);
    Do("wait 1");
    EXPECT_FALSE(IsOpen(kPopup)) << "the card pays once";

    // Taken while the card is open, since Cover() goes through the form, and read again after the
    // close.
    ScratchLayer& cover = Cover();
    Tap(kScratch, "backButton");
    WaitUntilClosed(kScratch);
    EXPECT_EQ(cover.ErasedFraction(), 0) << "closing covers the card again";
    EXPECT_THAT(TakeEvents(),
                IsSupersetOf({"main_scratch_btn_click", "scratch_show", "scratch_ad_click",
                              "scratch_ad_success", "scratch_back_btn_click"}));
  }
}

TEST_F(ScratchAndTreasureTest, TheTreasureOpensForAnAdShowsItsPrizeAndLetsThePlayerLeave) {
  EnterAtLevel12();
  for (int round = 0; round < 2; ++round) {
    Open("treasureEntry", kTreasure);
    Do("wait 1.5");
    EXPECT_THAT(Texts(kTreasure), Contains(AnyOf("A treasure just for you!", "Open it and see!")));
    // Held across the whole round: the box goes from idle to open to openidle, and must be idle
    // again after the form closes.
    const auto box = UIExtension::GetUIForm(kTreasure)
                         ->Object()
                         .FindDescendant("boxAnimation")
                         ->Get<ClipPlayer>();
    EXPECT_EQ(box->Playing(), "idle");

    // An ad that fails to show must leave the box unpaid and its button in place.
    SetAds("fail-show");
    Tap(kTreasure, "OnClickOpen");
    Do("wait 2.5");
    EXPECT_TRUE(FindTouchable(kTreasure, "OnClickOpen"));
    SetAds("fill");
    PayForTheTreasure();
    EXPECT_EQ(box->Playing(), "open");
    EXPECT_FALSE(IsOpen(kPopup));
    Do("wait 0.4");
    EXPECT_TRUE(Shows(kTreasure, "lightEffect"));
    ClaimPopup();
    EXPECT_EQ(box->Playing(), "openidle");

    // The buttons are gone, and the way out is the back button.
    EXPECT_FALSE(FindTouchable(kTreasure, "NoButton"));
    EXPECT_FALSE(FindTouchable(kTreasure, "OpenButton"));
    Tap(kTreasure, "backButton");
    WaitUntilClosed(kTreasure);
    EXPECT_EQ(box->Playing(), "idle");
  }
}

TEST_F(ScratchAndTreasureTest, APaidPrizeIsPaidEvenWhenItsFormClosesBeforeThePopup) {
  EnterAtLevel12();
  Open("scratchEntry", kScratch);
  // SetAds isn't called in this test, so it counts on ads filling by default.
  Unlock();
  Scratch(12);
  Scratch(12);
  ASSERT_GE(Cover().ErasedFraction(), 0.8f);
  // Read before the close, because Card() needs the form.
  const int prize = Card()->Reward()->Num;
  // As the back key would, during the reveal.
  UIExtension::CloseUIForm(kScratch);
  EXPECT_EQ(ClaimPopup(), prize);

  Open("treasureEntry", kTreasure);
  PayForTheTreasure();
  UIExtension::CloseUIForm(kTreasure);
  // The test has no figure for the treasure's prize to compare with, so any positive amount
  // passes.
  EXPECT_GT(ClaimPopup(), 0);
  Do("wait 2");
  EXPECT_FALSE(IsOpen(kPopup)) << "it pays once";
}

}  // namespace
}  // namespace modara
