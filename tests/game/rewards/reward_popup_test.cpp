/*
 * Checks the reward popup's promise to pay a prize once, however it closes, and to pay nothing
 * when it was given none. Prizes are handed over through the message manager, which opens the
 * popup, and the balance is read before and after it closes. The last argument of that call
 * decides whether the dark mask shows. Two popups can be open under the same form id, so the waits
 * between taps matter.
 */
#include "engine/base/log.h"
#include "engine/ui/ui_image.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/ui_extension.h"
#include "game/rewards/reward_support.h"
#include "playtest/sight.h"
#include "screens/popup/message_manager.h"

namespace modara {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kPopup = 10103;

class RewardPopupTest : public RewardTest {
 protected:
  static int Coins() { return ProxyManager::UserProxy()->Coin(); }
  static float MaskAlpha() {
    return UIExtension::GetUIForm(kPopup)
        ->Object()
        .FindDescendant("Mask")
        ->Get<UiImage>()
        ->GetColor()
        .a;
  }
};

TEST_F(RewardPopupTest, ClaimingRunsTheClickActionThenPaysThenRunsTheCloseAction) {
  EnterAtLevel(4, 100);
  std::vector<std::string> steps;
  // The actions write down the coins at the moment they run, so one list proves both the order and
  // the time of payment: 100 at the click, 150 at the close.
  MessageManager::Instance().GeneralRewardDialog(
      1, 50, true, [&] { steps.push_back(fmt::format("click {}", Coins())); },
      [&] { steps.push_back(fmt::format("close {}", Coins())); }, false);
  WaitFor(kPopup);
  Do("wait 0.5");
  EXPECT_THAT(Texts(kPopup), Contains("+50"));
  EXPECT_EQ(MaskAlpha(), 0) << "no mask was asked for";
  Tap(kPopup, "OnClickGet");
  WaitUntilClosed(kPopup);
  EXPECT_THAT(steps, ElementsAre("click 100", "close 150"));

  // However it closes, it pays, and only once.
  MessageManager::Instance().GeneralRewardDialog(3, 2, true, {}, {}, true);
  WaitFor(kPopup);
  Do("wait 0.5");
  EXPECT_NEAR(MaskAlpha(), 0.9f, 0.01f);
  // Closes the popup without the claim button, so the payment must come from the closing itself.
  UIExtension::CloseUIForm(kPopup);
  Do("wait 0.5");
  // The cash arrives and the coins stay at 150, so the first prize was not paid again.
  EXPECT_EQ(ProxyManager::UserProxy()->Cash(), 2);
  EXPECT_EQ(Coins(), 150);
}

TEST_F(RewardPopupTest, TwoPrizesAtOnceEachGetAPopupAndArePaidBoth) {
  EnterAtLevel(4, 100);
  MessageManager::Instance().GeneralRewardDialog(1, 10, true, {}, {}, true);
  MessageManager::Instance().GeneralRewardDialog(1, 20, true, {}, {}, true);
  Do("wait 0.5");
  // Both labels are found under the one form id, so the popups are open together.
  EXPECT_THAT(Texts(kPopup), testing::IsSupersetOf({"+10", "+20"}));
  Tap(kPopup, "OnClickGet");
  // Lets the first popup go away, so that the second tap reaches the other one.
  Do("wait 0.3");
  Tap(kPopup, "OnClickGet");
  WaitUntilClosed(kPopup);
  // 100 to start with, plus 10 and 20.
  EXPECT_EQ(Coins(), 130);
}

TEST_F(RewardPopupTest, OpenedWithNoPrizeItSaysSoClosesAndPaysNothing) {
  EnterAtLevel(4, 100);
  // The launch page turns the log off; turn it on again to read it.
  Log::SetEnabled(true);
  std::vector<std::string> errors;
  // Declared after `errors`, so it is destroyed before the vector that the callback writes to.
  Tracked listener;
  Log::Written().Listen(listener, [&](LogType type, std::string_view line) {
    if (type == LogType::Error) errors.emplace_back(line);
  });
  const Wallet before = Now();
  // Opened by id, past the message manager, so the popup has no prize to show.
  UIExtension::OpenUIForm(kPopup);
  Do("wait 1");
  EXPECT_FALSE(playtest::IsOpen(kPopup));
  EXPECT_THAT(errors, Contains(HasSubstr("no prize")));
  EXPECT_THAT(GainSince(before), IsEmpty());
}

}  // namespace
}  // namespace modara
