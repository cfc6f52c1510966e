/*
 * Measures rewards as differences between wallet snapshots, and opens, awaits and claims the forms
 * that pay them. A test takes a snapshot with Now, acts, and passes it to GainSince. Waiting is
 * done by polling whether a form is open, with a time limit, so callers need not know how long an
 * animation takes.
 */
#include "game/rewards/reward_support.h"

#include <algorithm>

#include "foundation/data/proxies/item_proxy.h"
#include "foundation/data/proxies/user_proxy.h"
#include "playtest/sight.h"

namespace modara {

Wallet RewardTest::Now() const {
  Wallet wallet{{1, ProxyManager::UserProxy()->Coin()}, {3, ProxyManager::UserProxy()->Cash()}};
  // Items with a count of 0 are entered too, so any two snapshots have the same keys. Items 1 and
  // 3 are skipped because the user proxy holds their balance.
  for (const DRItem* item : ProxyManager::ItemProxy()->ItemTables.All()) {
    if (item->Id != 1 && item->Id != 3)
      wallet[item->Id] = ProxyManager::ItemProxy()->ItemCount(item->Id);
  }
  return wallet;
}

Wallet RewardTest::GainSince(const Wallet& before) const {
  Wallet gain;
  for (const auto& [item, count] : Now()) {
    // A loss appears as a negative number, and an unchanged item is left out. The lookup throws
    // when `before` lacks the item, so it must come from Now.
    if (count != before.at(item)) gain[item] = count - before.at(item);
  }
  return gain;
}

void RewardTest::Open(std::string_view entry, int form) {
  Tap(kMain, entry);
  WaitFor(form);
}

void RewardTest::WaitFor(int form, double limit) {
  Until([form] { return playtest::IsOpen(form); }, limit, fmt::format("form {} to open", form));
}

void RewardTest::WaitUntilClosed(int form, double limit) {
  Until([form] { return !playtest::IsOpen(form); }, limit, fmt::format("form {} to close", form));
}

int RewardTest::ClaimPopup() {
  constexpr int kPopup = 10103;
  WaitFor(kPopup);
  Do("wait 0.4");
  const Wallet before = Now();
  const std::vector<std::string> texts = Texts(kPopup);
  const auto shown =
      std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("+"); });
  EXPECT_NE(shown, texts.end()) << testing::PrintToString(texts);
  // ASSERT cannot be used in a function that returns a value, so the missing label is reported
  // first and then ends the claim with 0.
  if (shown == texts.end()) return 0;
  EXPECT_TRUE(GainSince(before).empty()) << "nothing is paid before the claim";
  Tap(kPopup, "OnClickGet");
  WaitUntilClosed(kPopup);
  const Wallet gain = GainSince(before);
  EXPECT_EQ(gain.size(), 1u) << testing::PrintToString(gain);
  if (!gain.empty()) {
    EXPECT_EQ(gain.begin()->second, CountIn(*shown)) << *shown;
  }
  // Returns the number on the label, even when the wallet did not match it.
  return CountIn(*shown);
}

std::vector<std::string> RewardTest::NewTexts(int form, const std::vector<std::string>& before) {
  std::vector<std::string> now = Texts(form);
  std::vector<std::string> old = before;
  std::ranges::sort(now);
  std::ranges::sort(old);
  std::vector<std::string> added;
  // The difference needs both lists sorted, and it respects repeats: "x5" seen twice now and once
  // before gives one "x5". The result is in sorted order, not in that of the screen.
  std::ranges::set_difference(now, old, std::back_inserter(added));
  return added;
}

int RewardTest::CountIn(const std::string& label) {
  const size_t digits = label.find_first_of("0123456789");
  // Reads from the first digit to the end of that number, so "x20" gives 20. A label without
  // digits gives 0, and a sign in front is ignored.
  return digits == std::string::npos ? 0 : std::stoi(label.substr(digits));
}

}  // namespace modara
