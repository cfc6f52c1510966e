// The chest forms keep their parts apart and on the screen, on a narrow screen and on a wide one:
// the title, the chests and their prizes, the buttons that come once the free chests are used,
// and the ad slot.

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ui_rect.h"
#include "foundation/ui/ui_extension.h"
#include "game/rewards/reward_support.h"
#include "playtest/sight.h"
#include "screens/rewards/chest9_ui_test.h"
#include "screens/rewards/chest_cell.h"
#include "screens/rewards/open_chest_dialog.h"

namespace modara {
namespace {

using testing::IsEmpty;

constexpr int kNine = 10101;
constexpr int kThree = 10106;

using Parts = std::vector<std::pair<std::string, Rect>>;

class ChestLayoutTest : public RewardTest, public testing::WithParamInterface<IVec2> {
 protected:
  void SetUp() override {
    options.game.size = GetParam();
    EnterAtLevel12();
  }

  static Ref<SceneObject> Part(int form, std::string_view name) {
    return UIExtension::GetUIForm(form)->Object().FindDescendant(name);
  }

  static void Add(Parts& parts, int form, std::string_view name) {
    parts.emplace_back(name, Part(form, name)->Get<UiRect>()->ScreenArea());
  }

  /// Each pair of parts that overlap, and each part that leaves the screen.
  std::vector<std::string> Faults(const Parts& parts) const {
    const Rect screen{0, 0, static_cast<float>(GetParam().x), static_cast<float>(GetParam().y)};
    std::vector<std::string> faults;
    for (size_t i = 0; i < parts.size(); ++i) {
      if (parts[i].second.Intersection(screen) != parts[i].second)
        faults.push_back(parts[i].first + " leaves the screen");
      for (size_t j = i + 1; j < parts.size(); ++j) {
        if (!parts[i].second.Intersection(parts[j].second).IsEmpty())
          faults.push_back(parts[i].first + " overlaps " + parts[j].first);
      }
    }
    return faults;
  }
};

TEST_P(ChestLayoutTest, TheNineChestsLeaveRoomForTheButtonsThatComeAfterTheFreeOnes) {
  Open("chestsEntry", kNine);
  const auto chests = UIExtension::GetUIForm(kNine)->Object().GetAllInChildren<Chest9UITest>();
  for (int chest = 0; chest < 3; ++chest) {
    Player().Tap(chests[chest]->GetRect().ScreenArea().Center());
    Until([&] { return chests[chest]->IsFloped(); }, 5, "the chest to open");
  }
  Until([] { return playtest::FindTouchable(kNine, "noThanksButton").has_value(); }, 5,
        "the buttons");
  Do("wait 1");
  Parts parts;
  for (const char* name : {"titleImageThree", "shelf", "adButton", "noThanksButton", "adSlot"})
    Add(parts, kNine, name);
  EXPECT_THAT(Faults(parts), IsEmpty());
}

TEST_P(ChestLayoutTest, TheThreeChestsAndTheirPrizesKeepClearOfEachOtherAndOfTheTitle) {
  Open("luckyEntry", kThree);
  // The chests show their prizes for the first second.
  Do("wait 0.6");
  const auto chests = UIExtension::GetUIForm(kThree)->Object().GetAllInChildren<ChestCell>();
  Parts parts;
  Add(parts, kThree, "title");
  Add(parts, kThree, "hint");
  Add(parts, kThree, "adSlot");
  for (size_t i = 0; i < chests.size(); ++i) {
    parts.emplace_back(fmt::format("chest {}", i), chests[i]->GetRect().ScreenArea());
    const Ref<SceneObject> icon = chests[i]->Object().FindDescendant("icon");
    parts.emplace_back(fmt::format("prize {}", i), icon->Get<UiRect>()->ScreenArea());
  }
  // The lower chest's prize stands between the upper two, and may touch their corners.
  std::erase_if(parts, [](const auto& part) { return part.first == "prize 1"; });
  EXPECT_THAT(Faults(parts), IsEmpty());

  const auto form = UIExtension::GetUIForm<OpenChestDialog>(kThree);
  Until([&] { return form->Stage() == ChestBallStatus::Idle; }, 8, "the shuffle to end");
  Do("wait 0.5");
  parts.resize(3);
  for (size_t i = 0; i < chests.size(); ++i)
    parts.emplace_back(fmt::format("chest {}", i), chests[i]->GetRect().ScreenArea());
  EXPECT_THAT(Faults(parts), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, ChestLayoutTest,
                         testing::Values(IVec2(375, 812), IVec2(1080, 1920), IVec2(1080, 2400)),
                         [](const testing::TestParamInfo<IVec2>& info) {
                           return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace modara
