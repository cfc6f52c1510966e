/*
 * Checks which entries the main screen offers at a given level and in what order, and where a tap
 * on one leads. The lists are built from the controls that can be touched on the screen, not from
 * the level rules, so they reflect what a player can reach. The event checks empty the log before
 * the tap, so an expected event must come from that tap or the opening it causes.
 */
#include <algorithm>

#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/ui_extension.h"
#include "game/rewards/reward_support.h"
#include "playtest/sight.h"

namespace modara {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Not;
using testing::StartsWith;

/// The entries that the main screen shows, down its left side and then down its right.
std::vector<std::string> Entries() {
  std::vector<playtest::Touchable> entries;
  for (const playtest::Touchable& control : playtest::Touchables()) {
    // The form and the ending of the name together keep out other controls, including those of a
    // form on top.
    if (control.form == RewardTest::kMain && control.name.ends_with("Entry"))
      entries.push_back(control);
  }
  std::ranges::sort(entries, [](const auto& a, const auto& b) {
    const Vec2 p = a.area.Center();
    const Vec2 q = b.area.Center();
    // Sorts by x first and then by falling y, since y grows upwards. Centres at (-400, 100), (400,
    // 300) and (-400, 300) come out as third, first, second. Entries of one side need exactly the
    // same x, or their order by height is lost.
    return std::tuple(p.x, -p.y) < std::tuple(q.x, -q.y);
  });
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.name);
  return names;
}

TEST_F(RewardTest, TheModulesComeInOneByOneWhileTheFixedEntriesKeepTheirSlots) {
  EnterAtLevel(3);
  Do("wait 0.5");
  EXPECT_THAT(Entries(), ElementsAre("dressingEntry", "wheelEntry", "bonusEntry"));

  const struct {
    int level;
    std::vector<std::string> entries;
  } steps[] = {
      {5, {"dressingEntry", "wheelEntry", "chestsEntry", "bonusEntry"}},
      {7, {"dressingEntry", "wheelEntry", "chestsEntry", "scratchEntry", "bonusEntry"}},
      {10,
       {"dressingEntry", "wheelEntry", "chestsEntry", "scratchEntry", "bonusEntry",
        "treasureEntry"}},
      {12,
       {"dressingEntry", "wheelEntry", "chestsEntry", "scratchEntry", "bonusEntry", "treasureEntry",
        "luckyEntry"}},
  };
  // Each list keeps the names of the one before it and adds one, so a step shows both the new
  // module and that no other entry was lost.
  for (const auto& [level, entries] : steps) {
    // A level change while the main screen is open places the entries again.
    ProxyManager::UserProxy()->AddLevel(level - ProxyManager::UserProxy()->Level());
    Do("wait 0.2");
    EXPECT_THAT(Entries(), ElementsAreArray(entries)) << "at level " << level;
  }
}

TEST_F(RewardTest, TheFirstLevelOffersOnlyTheBonusLevel) {
  EnterAtLevel(1);
  Do("wait 0.5");
  // The list must match in full, so the dressing room and the wheel, present at level 3, must be
  // absent here.
  EXPECT_THAT(Entries(), ElementsAre("bonusEntry"));
}

TEST_F(RewardTest, AnEntryOpensItsModulesForm) {
  EnterAtLevel12();
  const struct {
    const char* entry;
    int form;
    const char* event;
  } entries[] = {{"wheelEntry", 10102, "main_luckywheel_btn_click"},
                 {"chestsEntry", 10101, nullptr},
                 {"scratchEntry", 10104, "main_scratch_btn_click"},
                 {"treasureEntry", 10105, nullptr},
                 {"luckyEntry", 10106, "main_luckychest_btn_click"}};
  // A null event marks an entry whose tap must log nothing that starts with "main_". For the
  // others the named event must be among those logged.
  for (const auto& [entry, form, event] : entries) {
    TakeEvents();
    Open(entry, form);
    const std::vector<std::string> events = TakeEvents();
    if (event) {
      EXPECT_THAT(events, Contains(event)) << entry;
    } else {
      EXPECT_THAT(events, Not(Contains(StartsWith("main_")))) << entry;
    }
    // Closing by id works alike for all five forms. Waiting for the close leaves the main screen
    // free for the next tap.
    UIExtension::CloseUIForm(form);
    WaitUntilClosed(form);
  }
}

TEST_F(RewardTest, TheDressingRoomEntryLeadsToTheDressingRoom) {
  EnterAtLevel12();
  TakeEvents();
  Tap(kMain, "dressingEntry");
  Until([] { return playtest::ReadProgress().scene == 7; }, 10, "the dressing room");
  // The level and the coins in the event are those that EnterAtLevel12 gives the player.
  EXPECT_THAT(TakeEvents(),
              testing::IsSupersetOf({"main_dressingroom_btn_click",
                                     "dressing_entrance level=12 action=click coins=1000"}));
}

}  // namespace
}  // namespace modara
